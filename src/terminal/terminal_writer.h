// Brings a terminal from what it shows to the screen the program wants, in
// as few bytes as terminfo allows: only the cells that differ, the cheapest
// cursor move to each (absolute, relative, or rewriting a short gap), the
// attributes kept from one frame to the next (a reset only where an
// attribute must go off), the line-drawing set and the repeat capability
// for runs of one ASCII or line-drawing character. The bytes of a frame
// come back as one string, for one write.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "terminal/glyph_set.h"
#include "terminal/terminal_caps.h"
#include "terminal/terminal_style.h"
#include "tui/screen_cell.h"

namespace terminal {

struct Position {
  int X = 0;
  int Y = 0;
  bool operator==(const Position&) const = default;
};

class TerminalWriter {
 public:
  TerminalWriter(TerminalCaps caps, GlyphSet glyphs, ColorDepth depth);
  // Remembered moves refer to its own capabilities.
  TerminalWriter(const TerminalWriter&) = delete;
  TerminalWriter& operator=(const TerminalWriter&) = delete;

  // A new screen size: the next frame clears the terminal and draws every
  // cell.
  void Resize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Cells of the wanted screen at (x, y); what lies outside is dropped.
  void Put(Position at, std::span<const Cell> cells);
  // Where the cursor is to be shown, or hidden.
  void SetCursor(std::optional<Position> at) { cursor_ = at; }

  // What the terminal shows, its attributes and cursor are no longer known
  // (another program had it): the next frame draws everything.
  void Invalidate();

  // The bytes for the wanted screen; afterwards the terminal is taken to
  // show it. Empty when nothing changed.
  const std::string& Frame();

  const TerminalCaps& Caps() const { return caps_; }

 private:
  // Where the terminal's cursor is, as far as known.
  struct Cursor {
    int X = 0, Y = 0;
    bool XKnown = false, YKnown = false;
  };

  Cell& Wanted(int x, int y) { return wanted_[static_cast<std::size_t>(y * width_ + x)]; }
  Cell& Shown(int x, int y) { return shown_[static_cast<std::size_t>(y * width_ + x)]; }
  // Writes the cells of row y from column `from` up to before `to` that
  // differ from what the terminal shows.
  void DrawRow(int y, int from, int to);
  // A capability with its parameters, remembered: the same moves and
  // colours come again frame after frame.
  const std::string& Formatted(const std::string& capability, int first, int second = 0);
  // Writes the run of cells of row y from x that one glyph (with repeat)
  // covers; returns the number of cells written.
  int WriteRun(int x, int y);
  void MoveTo(int x, int y);
  std::string Horizontal(int x, int y);
  std::string Vertical(int y);
  const TerminalStyle& StyleOf(const Cell& cell) const;
  void SetStyle(const TerminalStyle& style);
  void SetLineDrawing(bool on);
  void AppendColor(const std::string& capability, int sgrBase, int color);
  void Advanced(int x, int y);
  bool SkipsLastCell(int x, int y) const;

  TerminalCaps caps_;
  GlyphSet glyphs_;
  std::array<TerminalStyle, 256> styles_{};
  std::array<TerminalStyle, 256> graphicStyles_{};
  bool resetEndsLineDrawing_ = false;

  int width_ = 0, height_ = 0;
  std::vector<Cell> wanted_, shown_;
  // The columns of each row written by Put since the last frame (From >= To:
  // none).
  struct Columns {
    int From = 0, To = 0;
  };
  std::vector<Columns> dirty_;
  std::optional<Position> cursor_;
  bool full_ = true;

  // The terminal's state after the last frame.
  Cursor at_;
  std::optional<TerminalStyle> pen_;
  std::optional<bool> lineDrawing_;
  std::optional<bool> cursorVisible_;
  std::string out_;
  struct FormatKey {
    const std::string* Capability;
    int First, Second;
    bool operator==(const FormatKey&) const = default;
  };
  struct FormatKeyHash {
    std::size_t operator()(const FormatKey& key) const {
      return std::hash<const void*>()(key.Capability) ^
             std::hash<long long>()(static_cast<long long>(key.First) << 32 ^ key.Second);
    }
  };
  std::unordered_map<FormatKey, std::string, FormatKeyHash> formatted_;
};

}  // namespace terminal
