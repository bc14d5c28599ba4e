/*
 * Supplies the base behaviour of a view, which draws nothing and ignores events until a subclass
 * overrides it; conversions to screen cells go through the chain of owners.
 */
#include "tui/view.h"

#include "tui/group.h"

namespace tui {

View::View(Rect bounds) : bounds_(bounds) {}

View::~View() = default;

void View::SetBounds(Rect bounds) { bounds_ = bounds; }

// Goes through the virtual SetBounds, so a subclass that overrides it also learns of moves.
void View::MoveTo(Point topLeft) { SetBounds(bounds_.Moved(topLeft - bounds_.TopLeft())); }

Point View::ScreenOrigin() const {
  // A view at (3, 2) in a window at (10, 5) under a root at (0, 0) starts at (13, 7).
  Point origin = bounds_.TopLeft();
  for (const Group* owner = owner_; owner != nullptr; owner = owner->Owner()) {
    origin = origin + owner->Bounds().TopLeft();
  }
  return origin;
}

bool View::ContainsScreenPoint(Point screen) const { return Extent().Contains(ToLocal(screen)); }

void View::SetOption(std::uint16_t option, bool on) {
  options_ = on ? (options_ | option) : (options_ & ~option);
}

void View::Select() {
  if (owner_ != nullptr && HasOption(Option::Selectable)) owner_->SetCurrent(this);
}

void View::Draw(Canvas&) {}

void View::HandleEvent(Event&) {}

std::optional<Command> View::TakeModalResult() {
  auto result = modalResult_;
  modalResult_.reset();
  return result;
}

void View::SetFocusedState(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  OnFocusChanged();
}

}  // namespace tui
