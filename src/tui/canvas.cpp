/*
 * Translates a view's coordinates to screen cells and writes only inside the clip rectangle. The
 * constructor limits the clip to the screen, and Inner and Restricted can only shrink it, so the
 * writing methods index the buffer without further bounds checks. Rows and text both end up in
 * WriteCells.
 */
#include "tui/canvas.h"

#include <algorithm>

#include "tui/cell_run.h"

namespace tui {

Canvas::Canvas(ScreenBuffer& screen, Point origin, Rect clip)
    : screen_(&screen),
      origin_(origin),
      clip_(clip.Intersection({0, 0, screen.Size().X, screen.Size().Y})) {}

Canvas Canvas::Inner(Rect bounds) const {
  const Rect onScreen = bounds.Moved(origin_);
  return Canvas(*screen_, onScreen.TopLeft(), clip_.Intersection(onScreen));
}

Canvas Canvas::Restricted(Rect area) const {
  return Canvas(*screen_, origin_, clip_.Intersection(area.Moved(origin_)));
}

void Canvas::WriteCells(Point at, std::span<const Cell> cells) {
  const Point screenAt = at + origin_;
  if (screenAt.Y < clip_.Y1 || screenAt.Y >= clip_.Y2) return;
  // These are indexes into cells, not columns: 15 cells at screen column 8 under a clip from 10 to
  // 20 give from 2 and to 12, which fills columns 10 to 19.
  const int from = std::max(clip_.X1 - screenAt.X, 0);
  const int to = std::min(clip_.X2 - screenAt.X, static_cast<int>(cells.size()));
  if (from >= to) return;
  std::copy(cells.begin() + from, cells.begin() + to,
            screen_->Row(screenAt.Y).begin() + screenAt.X + from);
}

void Canvas::WriteRow(int y, const RowBuffer& row, int x) { WriteCells({x, y}, row.Cells()); }

void Canvas::Fill(Rect area, Cell cell) {
  const Rect onScreen = area.Moved(origin_).Intersection(clip_);
  // Must come before the casts to size_t, which would turn a negative width into a huge one.
  if (onScreen.IsEmpty()) return;
  for (int y = onScreen.Y1; y < onScreen.Y2; ++y) {
    FillCells(screen_->Row(y).subspan(static_cast<std::size_t>(onScreen.X1),
                                      static_cast<std::size_t>(onScreen.Width())),
              cell);
  }
}

void Canvas::Recolor(Rect area, Color attr) {
  const Rect onScreen = area.Moved(origin_).Intersection(clip_);
  for (int y = onScreen.Y1; y < onScreen.Y2; ++y) {
    for (int x = onScreen.X1; x < onScreen.X2; ++x) screen_->At({x, y}).Attr = attr;
  }
}

void Canvas::WriteText(Point at, std::string_view text, Color attr) {
  RowBuffer row(static_cast<int>(text.size()));
  row.PutText(0, text, attr);
  WriteRow(at.Y, row, at.X);
}

}  // namespace tui
