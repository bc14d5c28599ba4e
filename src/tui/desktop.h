// The desktop: the area between the menu bar and the status line, filled
// with the grey-and-blue pattern, holding windows and dialogs. Command Close
// closes the active window (or the one it names in Info). The window keys:
// Ctrl-F5 starts moving the active window from the keyboard, Ctrl-F6 and
// Shift-Ctrl-F6 bring the next and the previous window to the front, and
// Alt-1..Alt-9 the window of that number.
#pragma once

#include "tui/group.h"

namespace tui {

class Window;

class Desktop : public Group {
 public:
  explicit Desktop(Rect bounds);

  // The window that has the focus, if any.
  Window* ActiveWindow() const;

  void Draw(Canvas& canvas) override;
  void HandleEvent(Event& event) override;

 private:
  bool HandleWindowKey(KeyCode key);
  void Activate(View* window);
};

}  // namespace tui
