// A view over a larger area: scroll limits (columns, rows) and offsets
// (Delta) that follow its two scroll bars; the wheel over it scrolls. Draw
// is virtual: a derived view draws its rows from Delta(). The default Draw
// fills it with blanks in NormalColor().
#pragma once

#include "tui/scroll_bar.h"
#include "tui/view.h"

namespace tui {

class Scroller : public View {
 public:
  // The scroll bars belong to the same window; either may be null.
  Scroller(Rect bounds, ScrollBar* horizontal, ScrollBar* vertical);

  Point Delta() const { return delta_; }
  Point Limit() const { return limit_; }
  void SetLimit(int columns, int rows);
  // Scrolls to offsets, clamped to 0..limit - size.
  void ScrollTo(Point delta);
  Color NormalColor() const;

  void SetBounds(Rect bounds) override;
  void Draw(Canvas& canvas) override;
  void HandleEvent(Event& event) override;

 private:
  void UpdateBars();

  ScrollBar* horizontal_;
  ScrollBar* vertical_;
  Point delta_;
  Point limit_;
};

}  // namespace tui
