// The desktop: the area between the menu bar and the status line, filled
// with the grey-and-blue pattern, holding windows and dialogs. Command Close
// closes the active window (or the one it names in Info).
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
};

}  // namespace tui
