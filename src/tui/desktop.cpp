#include "tui/desktop.h"

#include <vector>

#include "tui/palette.h"
#include "tui/window.h"

namespace tui {

Desktop::Desktop(Rect bounds) : Group(bounds) { SetOption(Option::Selectable, true); }

Window* Desktop::ActiveWindow() const { return dynamic_cast<Window*>(Current()); }

void Desktop::KeepDrawingUnder(const View* top, std::uint64_t run) {
  keepTop_ = top;
  keepRun_ = run;
}

void Desktop::Draw(Canvas& canvas) {
  const auto& children = Children();
  if (keepTop_ == nullptr || children.empty() || children.back().get() != keepTop_) {
    backdrop_.Top = nullptr;
    DrawUnder(canvas, children.size());
    return;
  }
  if (BackdropHolds(canvas)) {
    canvas.Restore(backdrop_.Cells);
  } else {
    DrawUnder(canvas, children.size() - 1);
    SaveBackdrop(canvas);
  }
  DrawChildren(canvas, children.size() - 1, children.size());
}

void Desktop::DrawUnder(Canvas& canvas, std::size_t end) {
  canvas.Fill(Extent(), {Palette::kDesktopPattern, Palette::Desktop});
  DrawChildren(canvas, 0, end);
}

bool Desktop::BackdropHolds(const Canvas& canvas) const {
  if (backdrop_.Top != keepTop_ || backdrop_.Run != keepRun_ || backdrop_.Bounds != Bounds() ||
      backdrop_.Clip != canvas.Clip()) {
    return false;
  }
  const auto& children = Children();
  if (backdrop_.Stamps.size() + 1 != children.size()) return false;
  for (std::size_t i = 0; i + 1 < children.size(); ++i) {
    if (children[i]->DrawStamp() != backdrop_.Stamps[i]) return false;
  }
  return true;
}

void Desktop::SaveBackdrop(const Canvas& canvas) {
  backdrop_.Top = keepTop_;
  backdrop_.Run = keepRun_;
  backdrop_.Bounds = Bounds();
  backdrop_.Clip = canvas.Clip();
  const auto& children = Children();
  backdrop_.Stamps.clear();
  for (std::size_t i = 0; i + 1 < children.size(); ++i) {
    backdrop_.Stamps.push_back(children[i]->DrawStamp());
  }
  canvas.Save(backdrop_.Cells);
}

void Desktop::Activate(View* window) {
  BringToFront(window);
  SetCurrent(window);
}

bool Desktop::HandleWindowKey(KeyCode key) {
  std::vector<Window*> windows;
  for (const auto& child : Children()) {
    if (auto* window = dynamic_cast<Window*>(child.get()); window && window->IsVisible()) {
      windows.push_back(window);
    }
  }
  Window* active = ActiveWindow();
  if (key == Key::CtrlF5) {
    if (active != nullptr) active->StartKeyboardMove();
    return active != nullptr;
  }
  if (key == Key::CtrlF6 || key == Key::ShiftCtrlF6) {
    if (windows.size() < 2) return !windows.empty();
    if (key == Key::CtrlF6) {
      Activate(windows.front());  // the one at the bottom comes up
    } else {
      SendToBack(active);
      SetCurrent(windows[windows.size() - 2]);
    }
    return true;
  }
  const auto digit = LetterOfAltKey(key);
  if (!digit || *digit < '1' || *digit > '9') return false;
  for (Window* window : windows) {
    if (window->KeyNumber() == *digit - '0') {
      Activate(window);
      return true;
    }
  }
  return false;
}

void Desktop::HandleEvent(Event& event) {
  Group::HandleEvent(event);
  if (event.Kind == EventKind::Key && HandleWindowKey(event.Key)) {
    event.Clear();
    return;
  }
  if (event.Kind != EventKind::Command || event.Cmd != Cmd::Close) return;
  View* target = ActiveWindow();
  for (const auto& child : Children()) {
    if (child.get() == event.Info) target = child.get();
  }
  if (target == nullptr) return;
  Remove(target);
  event.Clear();
}

}  // namespace tui
