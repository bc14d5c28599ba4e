#include "terminal/terminal_palettes.h"

namespace terminal {

namespace {

constexpr int kPc[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                         0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                         0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// Each terminal's defaults as its documentation or source publishes them.
constexpr TerminalPalette kCommon[] = {
    // xterm: its XTerm-col.ad resources (colour0 .. colour15).
    {"xterm",
     {0x000000, 0xCD0000, 0x00CD00, 0xCDCD00, 0x0000EE, 0xCD00CD, 0x00CDCD, 0xE5E5E5, 0x7F7F7F,
      0xFF0000, 0x00FF00, 0xFFFF00, 0x5C5CFF, 0xFF00FF, 0x00FFFF, 0xFFFFFF}},
    // The Linux console: the kernel's default_red/grn/blu tables (VGA).
    {"Linux console",
     {0x000000, 0xAA0000, 0x00AA00, 0xAA5500, 0x0000AA, 0xAA00AA, 0x00AAAA, 0xAAAAAA, 0x555555,
      0xFF5555, 0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF}},
    // GNOME Terminal: its built-in "Tango" palette.
    {"GNOME Terminal (Tango)",
     {0x2E3436, 0xCC0000, 0x4E9A06, 0xC4A000, 0x3465A4, 0x75507B, 0x06989A, 0xD3D7CF, 0x555753,
      0xEF2929, 0x8AE234, 0xFCE94F, 0x729FCF, 0xAD7FA8, 0x34E2E2, 0xEEEEEC}},
    // Konsole: its default "Breeze" colour scheme.
    {"Konsole (Breeze)",
     {0x232627, 0xED1515, 0x11D116, 0xF67400, 0x1D99F3, 0x9B59B6, 0x1ABC9C, 0xFCFCFC, 0x7F8C8D,
      0xC0392B, 0x1CDC9A, 0xFDBC4B, 0x3DAEE9, 0x8E44AD, 0x16A085, 0xFFFFFF}},
    // PuTTY: its default colour settings.
    {"PuTTY",
     {0x000000, 0xBB0000, 0x00BB00, 0xBBBB00, 0x0000BB, 0xBB00BB, 0x00BBBB, 0xBBBBBB, 0x555555,
      0xFF5555, 0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF}},
    // Windows Terminal: its default "Campbell" scheme.
    {"Windows Terminal (Campbell)",
     {0x0C0C0C, 0xC50F1F, 0x13A10E, 0xC19C00, 0x0037DA, 0x881798, 0x3A96DD, 0xCCCCCC, 0x767676,
      0xE74856, 0x16C60C, 0xF9F1A5, 0x3B78FF, 0xB4009E, 0x61D6D6, 0xF2F2F2}},
};

}  // namespace

int PcRgb(int classic) { return kPc[classic & 15]; }

int CubeRgb(int index) {
  if (index >= 232) {
    const int level = 8 + 10 * (index - 232);
    return level << 16 | level << 8 | level;
  }
  const int cube = index - 16;
  const auto level = [](int step) { return step == 0 ? 0 : 55 + 40 * step; };
  return level(cube / 36) << 16 | level(cube / 6 % 6) << 8 | level(cube % 6);
}

std::span<const TerminalPalette> CommonPalettes() { return kCommon; }

}  // namespace terminal
