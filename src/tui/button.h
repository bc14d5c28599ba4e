// A push button: a text with a "~" letter, a command, default or normal,
// drawn with a shadow (so two rows high: the face and the shadow row).
// Pressed by a click (press and release on it), Space or Enter while it has the focus, Alt with
// its letter, its letter alone while the focused control does not take typing, and, for the
// default button, Enter from any control that is not a button. A focused button takes the default
// role (and its marking) from the default one until the focus leaves it. Pressing it turns the
// event into its command.
#pragma once

#include <optional>
#include <string>

#include "tui/view.h"

namespace tui {

class Button : public View {
 public:
  Button(Rect bounds, std::string title, Command command, bool isDefault);

  const std::string& Title() const { return title_; }

  void Draw(Canvas& canvas) override;
  void HandleEvent(Event& event) override;

 private:
  // The colour of its face: focused, holding the default role, or neither.
  Color Face() const;

  void Press(Event& event);
  // Whether Enter pressed elsewhere presses it and it is drawn as the
  // default: the default button while no other button has the focus.
  bool HoldsDefaultRole() const;

  std::string title_;
  Command command_;
  bool isDefault_;
  bool held_ = false;  // the mouse button went down on it
};

}  // namespace tui
