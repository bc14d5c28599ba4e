/*
 * Keeps the scroll offsets and up to two scroll bars in step. ScrollTo passes offsets to the bars,
 * and a bar moved by the user reports back through its listener, which stores the value in delta_.
 * A new limit or size goes through UpdateBars, which sets the ranges and then clamps the offsets
 * again.
 */
#include "tui/scroller.h"

#include <algorithm>

#include "tui/palette.h"

namespace tui {

Scroller::Scroller(Rect bounds, ScrollBar* horizontal, ScrollBar* vertical)
    : View(bounds), horizontal_(horizontal), vertical_(vertical) {
  SetOption(Option::Selectable, true);
  // The listener holds this object's address, so the bars must not change value after the scroller
  // is gone.
  if (horizontal_ != nullptr) horizontal_->OnChange([this](int value) { delta_.X = value; });
  if (vertical_ != nullptr) vertical_->OnChange([this](int value) { delta_.Y = value; });
  UpdateBars();
}

void Scroller::SetLimit(int columns, int rows) {
  limit_ = {std::max(columns, 0), std::max(rows, 0)};
  UpdateBars();
}

void Scroller::ScrollTo(Point delta) {
  // The last offset that still fills the view: 100 rows in a height of 20 allow 80.
  const Point most{std::max(limit_.X - Width(), 0), std::max(limit_.Y - Height(), 0)};
  delta = {std::clamp(delta.X, 0, most.X), std::clamp(delta.Y, 0, most.Y)};
  if (horizontal_ != nullptr) horizontal_->SetValue(delta.X);
  if (vertical_ != nullptr) vertical_->SetValue(delta.Y);
  // Needed where a bar is null and no listener stores the offset.
  delta_ = delta;
}

void Scroller::UpdateBars() {
  const Point most{std::max(limit_.X - Width(), 0), std::max(limit_.Y - Height(), 0)};
  if (horizontal_ != nullptr) {
    horizontal_->SetRange(0, most.X);
    horizontal_->SetPageStep(std::max(Width() - 1, 1));
  }
  if (vertical_ != nullptr) {
    vertical_->SetRange(0, most.Y);
    // A page keeps one old row in sight: height 20 steps by 19.
    vertical_->SetPageStep(std::max(Height() - 1, 1));
  }
  ScrollTo(delta_);
}

Color Scroller::NormalColor() const { return Palette::WindowInterior; }

void Scroller::SetBounds(Rect bounds) {
  View::SetBounds(bounds);
  UpdateBars();
}

void Scroller::Draw(Canvas& canvas) { canvas.Fill(Extent(), {' ', NormalColor()}); }

void Scroller::HandleEvent(Event& event) {
  if (event.Kind != EventKind::Mouse) return;
  if (event.Mouse.Action == MouseAction::WheelUp) {
    ScrollTo(delta_ - Point{0, ScrollBar::kWheelStep});
    event.Clear();
  } else if (event.Mouse.Action == MouseAction::WheelDown) {
    ScrollTo(delta_ + Point{0, ScrollBar::kWheelStep});
    event.Clear();
  }
}

}  // namespace tui
