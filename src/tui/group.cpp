/*
 * Owns a list of child views, draws them, routes events to them and keeps one of them current.
 * current_ and mouseTarget_ point into that list without owning, so Remove lets go of both before
 * a child leaves. Drawing takes two passes: HiddenChildren walks from the top down to find what
 * later siblings cover, then DrawChildren paints the rest from the bottom up. HandleEvent splits
 * the events: RouteMouse finds its child by cell or capture, RouteFocused by the current child and
 * the options.
 */
#include "tui/group.h"

#include <algorithm>
#include <vector>

#include "tui/covered_area.h"
#include "tui/palette.h"

namespace tui {

Group::Group(Rect bounds) : View(bounds) {}

Group::~Group() = default;

void Group::InsertView(std::unique_ptr<View> child) {
  View* raw = child.get();
  raw->owner_ = this;
  children_.push_back(std::move(child));
  // The first selectable child takes the focus and keeps it when plain controls follow; a
  // TopSelect child takes it on each insertion.
  if (raw->HasOption(Option::Selectable) &&
      (current_ == nullptr || raw->HasOption(Option::TopSelect))) {
    SetCurrent(raw);
  }
}

std::unique_ptr<View> Group::Remove(View* child) {
  auto found = std::find_if(children_.begin(), children_.end(),
                            [child](const auto& owned) { return owned.get() == child; });
  if (found == children_.end()) return nullptr;
  // The child is told of the lost focus while it still has its owner. The null current_ left
  // behind is what makes the code below choose a successor.
  if (current_ == child) SetCurrent(nullptr);
  // Without this, the next drag or release would be sent to a view that has left the group.
  if (mouseTarget_ == child) mouseTarget_.reset();
  std::unique_ptr<View> removed = std::move(*found);
  children_.erase(found);
  removed->owner_ = nullptr;
  if (current_ == nullptr) {
    // A window gives the focus to the one now on top; a control to the first.
    const bool fromTop = removed->HasOption(Option::TopSelect);
    for (std::size_t i = 0; i < children_.size(); ++i) {
      View* candidate = children_[fromTop ? children_.size() - 1 - i : i].get();
      if (candidate->HasOption(Option::Selectable) && candidate->IsVisible()) {
        SetCurrent(candidate);
        break;
      }
    }
  }
  return removed;
}

void Group::SetCurrent(View* child) {
  if (child == current_) return;
  if (current_ != nullptr) current_->SetFocusedState(false);
  current_ = child;
  // The child gets the group's own state, so a change of current child inside an unfocused group
  // does not make the child look focused.
  if (current_ != nullptr) current_->SetFocusedState(IsFocused());
}

void Group::SelectNext(bool forward) {
  const int count = static_cast<int>(children_.size());
  if (count == 0) return;
  int index = 0;
  while (index < count && children_[static_cast<std::size_t>(index)].get() != current_) ++index;
  // With no current child the start is set so that the first step lands on an end of the list:
  // forward on index 0, backward on count - 1.
  if (index == count) index = forward ? count - 1 : 0;
  for (int step = 1; step <= count; ++step) {
    // % keeps the sign of a negative number, hence the added count: of 4 children, one step back
    // from 0 gives (-1 + 4) % 4 = 3.
    const int next = ((index + (forward ? step : -step)) % count + count) % count;
    View* candidate = children_[static_cast<std::size_t>(next)].get();
    if (candidate->HasOption(Option::Selectable) && candidate->IsVisible()) {
      SetCurrent(candidate);
      return;
    }
  }
}

void Group::BringToFront(View* child) {
  auto found = std::find_if(children_.begin(), children_.end(),
                            [child](const auto& owned) { return owned.get() == child; });
  // A left rotation by one keeps the order of the others: raising B in A B C D gives A C D B. The
  // views themselves do not move, so current_ stays valid.
  if (found != children_.end()) std::rotate(found, found + 1, children_.end());
}

void Group::SendToBack(View* child) {
  auto found = std::find_if(children_.begin(), children_.end(),
                            [child](const auto& owned) { return owned.get() == child; });
  if (found != children_.end()) std::rotate(children_.begin(), found, found + 1);
}

View* Group::ChildAt(Point screen) const {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    if ((*it)->IsVisible() && (*it)->ContainsScreenPoint(screen)) return it->get();
  }
  return nullptr;
}

const View* Group::FocusedLeaf() const {
  const View* leaf = this;
  while (const auto* group = dynamic_cast<const Group*>(leaf)) {
    if (group->current_ == nullptr) break;
    leaf = group->current_;
  }
  return leaf;
}

void Group::SetBounds(Rect bounds) {
  // Both differences need the old size, so they are taken before the base class stores the new
  // bounds.
  const int dx = bounds.Width() - Width();
  const int dy = bounds.Height() - Height();
  View::SetBounds(bounds);
  if (dx == 0 && dy == 0) return;
  for (auto& child : children_) {
    const std::uint8_t grow = child->GrowMode();
    if (grow == 0) continue;
    Rect r = child->Bounds();
    // One flag stretches the child, both flags of an axis move it: with dx = 10, a child at
    // columns 70 to 80 becomes 70 to 90 with HiX alone, and 80 to 90 with LoX as well.
    if (grow & Grow::LoX) r.X1 += dx;
    if (grow & Grow::HiX) r.X2 += dx;
    if (grow & Grow::LoY) r.Y1 += dy;
    if (grow & Grow::HiY) r.Y2 += dy;
    child->SetBounds(r);
  }
}

void Group::Draw(Canvas& canvas) { DrawChildren(canvas); }

// Must agree with the canvas that DrawChildren picks for the child; otherwise a framed child would
// count as covering the cells of the group's frame.
Rect Group::PaintedArea(const View& child) const {
  return child.Bounds().Intersection(child.HasOption(Option::Framed) ? Extent().Grown(-1, -1)
                                                                     : Extent());
}

// The result refers to hidden_, which the next call overwrites. A child found hidden is not added
// to covers_, since it covers nothing within the clip that is not covered already.
const std::vector<char>& Group::HiddenChildren(Rect clip) {
  covers_.clear();
  hidden_.assign(children_.size(), 0);
  for (std::size_t i = children_.size(); i-- > 0;) {
    const View& child = *children_[i];
    if (!child.IsVisible()) continue;
    const Rect area = PaintedArea(child).Intersection(clip);
    hidden_[i] = area.IsEmpty() || IsCovered(area, covers_) ? 1 : 0;
    if (hidden_[i] != 0 || !child.PaintsWholeBounds()) continue;
    if (area == clip) {
      // It holds all of the clip: every child beneath is hidden.
      std::fill(hidden_.begin(), hidden_.begin() + static_cast<std::ptrdiff_t>(i), 1);
      break;
    }
    covers_.push_back(area);
  }
  return hidden_;
}

void Group::DrawChildren(Canvas& canvas) {
  Canvas inside = canvas.Restricted(Extent().Grown(-1, -1));
  // A child whose part of the canvas lies wholly under later siblings is not
  // drawn, so a frame costs the same however many windows lie beneath.
  HiddenChildren(canvas.LocalClip());
  for (std::size_t i = 0; i < children_.size(); ++i) {
    View& child = *children_[i];
    if (!child.IsVisible()) continue;
    Canvas& base = child.HasOption(Option::Framed) ? inside : canvas;
    // A hidden child skips its drawing but not its shadow, which lies outside its bounds and may
    // still fall on visible cells.
    if (hidden_[i] == 0) {
      Canvas childCanvas = base.Inner(child.Bounds());
      if (!childCanvas.Clip().IsEmpty()) child.Draw(childCanvas);
    }
    // The shadow falls on what lies beneath, and under the later children.
    if (child.HasOption(Option::Shadow)) {
      // The two strips meet without overlapping. For a child at columns 10 to 30 and rows 5 to 15
      // (ends excluded), the right strip is columns 30 to 32, rows 6 to 16, and the lower one
      // columns 12 to 30, row 15.
      const Rect b = child.Bounds();
      base.Recolor({b.X2, b.Y1 + 1, b.X2 + 2, b.Y2 + 1}, Palette::Shadow);
      base.Recolor({b.X1 + 2, b.Y2, b.X2, b.Y2 + 1}, Palette::Shadow);
    }
  }
}

bool Group::ChildrenCover(const Canvas& canvas) {
  const Rect clip = canvas.LocalClip();
  covers_.clear();
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    const View& child = **it;
    if (!child.IsVisible() || !child.PaintsWholeBounds()) continue;
    const Rect area = PaintedArea(child);
    if (area.Intersection(clip) == clip) return true;  // one holds it all
    covers_.push_back(area);
  }
  return IsCovered(clip, covers_);
}

void Group::HandleEvent(Event& event) {
  switch (event.Kind) {
    case EventKind::Mouse:
      RouteMouse(event);
      // A click that a child turned into a command travels on as one.
      if (event.Kind == EventKind::Command) RouteFocused(event);
      break;
    case EventKind::Key:
    case EventKind::Command:
      RouteFocused(event);
      break;
    case EventKind::Nothing:
    case EventKind::Resize:
    case EventKind::EndRequest:
      break;
  }
}

void Group::RouteMouse(Event& event) {
  const MouseEvent& mouse = event.Mouse;
  View* target = nullptr;
  const bool captured = mouse.Action == MouseAction::Drag || mouse.Action == MouseAction::Release;
  // A captured target may be null, after a press that hit no child: the drag then reaches no
  // child, even when it passes over one.
  if (captured && mouseTarget_) {
    target = *mouseTarget_;
    if (mouse.Action == MouseAction::Release) mouseTarget_.reset();
  } else {
    target = ChildAt(mouse.Where);
    if (mouse.Action == MouseAction::Press) {
      mouseTarget_ = target;
      if (target != nullptr && target->HasOption(Option::Selectable)) {
        if (target->HasOption(Option::TopSelect)) BringToFront(target);
        SetCurrent(target);
      }
    }
  }
  // The child may clear or replace the event, and `mouse` refers into it, so everything read from
  // `mouse` has to be read before this call.
  if (target != nullptr) target->HandleEvent(event);
}

void Group::RouteFocused(Event& event) {
  // Restored at the end, so that a handler that routes another event through this group finds its
  // own phase again afterwards.
  const Phase outerPhase = phase_;
  auto offer = [&](Phase phase, std::uint16_t option) {
    phase_ = phase;
    // The size is read again on each turn because a handler may insert or remove children, which
    // would invalidate iterators.
    for (std::size_t i = 0; i < children_.size() && !event.IsHandled(); ++i) {
      View* child = children_[i].get();
      // The current child is left out here, or it would be offered the same event twice.
      if (child != current_ && child->HasOption(option) && child->IsVisible()) {
        child->HandleEvent(event);
      }
    }
  };
  offer(Phase::PreProcess, Option::PreProcess);
  if (!event.IsHandled() && current_ != nullptr) {
    phase_ = Phase::Focused;
    current_->HandleEvent(event);
  }
  if (!event.IsHandled()) offer(Phase::PostProcess, Option::PostProcess);
  phase_ = outerPhase;
}

std::optional<Point> Group::CursorPosition() const {
  if (current_ == nullptr || !current_->IsVisible()) return std::nullopt;
  const auto inChild = current_->CursorPosition();
  if (!inChild || !current_->Extent().Contains(*inChild)) return std::nullopt;
  // Each level adds its child's corner: a cursor at (4, 0) in a child placed at (10, 3) is at (14,
  // 3) in the group.
  return *inChild + current_->Bounds().TopLeft();
}

void Group::SetFocusedState(bool focused) {
  View::SetFocusedState(focused);
  if (current_ != nullptr) current_->SetFocusedState(focused);
}

}  // namespace tui
