// A framed window on the desktop: title, number (0: none, not shown), a
// close control (a press and release on it), moved by dragging its title row and resized by
// dragging its lower-right corner (within the desktop, not below MinimumSize()), its standard
// scroll bars on the right and bottom frame edges. Tab moves the focus among its controls. Clicking
// it brings it to the front.
#pragma once

#include <string>

#include "tui/group.h"
#include "tui/scroll_bar.h"

namespace tui {

class Window : public Group {
 public:
  Window(Rect bounds, std::string title, int number);

  const std::string& Title() const { return title_; }
  int Number() const { return number_; }
  void SetResizable(bool resizable) { resizable_ = resizable; }
  static Point MinimumSize() { return {16, 6}; }

  // Creates the standard scroll bar on the right (vertical) or bottom
  // (horizontal) frame edge, inserts it and returns it.
  ScrollBar* StandardScrollBar(Orientation orientation, bool handleKeyboard);

  void Draw(Canvas& canvas) override;
  bool PaintsWholeBounds() const override { return true; }
  void HandleEvent(Event& event) override;

 protected:
  struct FrameColors {
    Color Passive, Active, Title, Icons, Interior;
  };
  virtual FrameColors Colors() const;
  // What a click on the close control does: a window asks its owner to close it.
  virtual void OnCloseControl(Event& event);

 private:
  enum class Drag { None, Move, Resize, Close };
  void HandleFrameMouse(Event& event);
  Rect DesktopArea() const;

  std::string title_;
  int number_;
  bool resizable_ = true;
  Drag drag_ = Drag::None;
  Point dragAnchor_;
};

}  // namespace tui
