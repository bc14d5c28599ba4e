/*
 * Manages the windows as children of a group, whose order is their stacking order with the top one
 * last. An event goes through the group first, so the window keys and Close act only on what the
 * children left unhandled. Activating a window both raises it and makes it current.
 */
#include "tui/desktop.h"

#include <vector>

#include "tui/palette.h"
#include "tui/window.h"

namespace tui {

Desktop::Desktop(Rect bounds) : Group(bounds) { SetOption(Option::Selectable, true); }

Window* Desktop::ActiveWindow() const { return dynamic_cast<Window*>(Current()); }

void Desktop::Draw(Canvas& canvas) {
  if (!ChildrenCover(canvas)) canvas.Fill(Extent(), {Palette::kDesktopPattern, Palette::Desktop});
  DrawChildren(canvas);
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
    // A lone window uses up the key without any change; with no window the key stays unhandled.
    if (windows.size() < 2) return !windows.empty();
    if (key == Key::CtrlF6) {
      Activate(windows.front());  // the one at the bottom comes up
    } else {
      SendToBack(active);
      // The list was taken before the reordering: with A, B, C and C active, C goes to the bottom
      // and B gets the focus.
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
    // Info is only compared by address, so a sender that is no child of the desktop leaves the
    // active window as the target.
    if (child.get() == event.Info) target = child.get();
  }
  if (target == nullptr) return;
  // The returned owner is dropped, which destroys the window.
  Remove(target);
  event.Clear();
}

}  // namespace tui
