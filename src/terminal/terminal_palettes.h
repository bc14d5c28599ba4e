// The colours that terminals are known to show: our PC palette, the
// 256-colour palette's fixed entries, and the 16 colours of the terminals a
// planner is likely to open (each in terminal colour order: black, red,
// green, yellow, blue, magenta, cyan, white, then the bright forms).
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace terminal {

struct TerminalPalette {
  std::string_view Name;
  std::array<int, 16> Rgb;
};

// The classic colour `classic` (0..15: black, blue, green, cyan, red, ...)
// as the PC shows it.
int PcRgb(int classic);

// The RGB value of a 256-colour palette entry from 16 to 255 (the 6 x 6 x 6
// cube and the grey ramp, the same on every such terminal).
int CubeRgb(int index);

// The default 16 colours of xterm, the Linux console, GNOME Terminal,
// Konsole, PuTTY and Windows Terminal: whatever a terminal with 16 or 8
// colours shows, text drawn by the program must read on each of them.
std::span<const TerminalPalette> CommonPalettes();

}  // namespace terminal
