// Where a view draws: the screen buffer seen through the view's own
// coordinates (0, 0 its top-left cell) and clipped to the part of the screen
// that the view and all its owners cover.
#pragma once

#include <span>
#include <string_view>

#include "tui/backend.h"
#include "tui/geometry.h"
#include "tui/row_buffer.h"
#include "tui/screen_buffer.h"

namespace tui {

class Canvas {
 public:
  // `origin`: screen cell of the view's (0, 0); `clip`: screen rectangle.
  Canvas(ScreenBuffer& screen, Point origin, Rect clip);

  // The canvas of a child on `bounds` (in this canvas's coordinates).
  Canvas Inner(Rect bounds) const;
  // The same canvas clipped further to an area (in this canvas's coordinates).
  Canvas Restricted(Rect area) const;

  Rect Clip() const { return clip_; }
  // The clip rectangle in this canvas's coordinates.
  Rect LocalClip() const { return clip_.Moved(Point{} - origin_); }

  void WriteRow(int y, const RowBuffer& row, int x = 0);
  void WriteCells(Point at, std::span<const Cell> cells);
  void Fill(Rect area, Cell cell);
  // Gives the cells of an area the colour `attr`, keeping their characters.
  void Recolor(Rect area, Color attr);
  void WriteText(Point at, std::string_view text, Color attr);

 private:
  ScreenBuffer* screen_;
  Point origin_;
  Rect clip_;
};

}  // namespace tui
