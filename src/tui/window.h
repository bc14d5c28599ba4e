// A framed window on the desktop: title, number (0: none, not shown), a
// close control (a press and release on it), moved by dragging its title row and resized by
// dragging its lower-right corner (within the desktop, not below MinimumSize()), its standard
// scroll bars on the right and bottom frame edges, shown only while it is the active window. Tab
// moves the focus among its controls. Clicking it brings it to the front. From the keyboard, after
// StartKeyboardMove: arrows move it, Shift with the arrows resizes it, Enter keeps the new place
// and Esc puts it back.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tui/group.h"
#include "tui/scroll_bar.h"

namespace tui {

class RowBuffer;

class Window : public Group {
 public:
  Window(Rect bounds, std::string title, int number);

  const std::string& Title() const { return title_; }
  int Number() const { return number_; }
  // The number Alt with a digit brings it forward by: its own number, or
  // one that its title shows (0: none).
  int KeyNumber() const { return keyNumber_ > 0 ? keyNumber_ : number_; }
  void SetKeyNumber(int number) { keyNumber_ = number; }
  void SetResizable(bool resizable) { resizable_ = resizable; }
  // A text in the top frame edge right of the title, such as the name of
  // the file the window shows (its end when the room is short).
  void SetNote(std::string note) { note_ = std::move(note); }
  const std::string& Note() const { return note_; }
  // A text at the right end of the bottom frame edge; the horizontal
  // standard scroll bar ends before it.
  void SetBottomNote(std::string note);
  static Point MinimumSize() { return {16, 6}; }

  // Creates the standard scroll bar on the right (vertical) or bottom
  // (horizontal) frame edge, inserts it and returns it.
  ScrollBar* StandardScrollBar(Orientation orientation, bool handleKeyboard);

  void StartKeyboardMove();
  bool IsMovingByKeyboard() const { return moveFrom_.has_value(); }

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
  void OnFocusChanged() override;

 private:
  enum class Drag { None, Move, Resize, Close };
  void DrawFrame(Canvas& canvas);
  // The note in the top row from after the title up to before `end`.
  void DrawNote(RowBuffer& top, int titleEnd, int end, Color color);
  // Where the bottom note with its blanks begins in the bottom row.
  int BottomNoteStart() const;
  void HandleFrameMouse(Event& event);
  void HandleMoveKey(KeyCode key);
  Rect DesktopArea() const;

  std::string title_;
  std::string note_;
  std::string bottomNote_;
  int number_;
  bool resizable_ = true;
  Drag drag_ = Drag::None;
  Point dragAnchor_;
  int keyNumber_ = 0;
  std::vector<ScrollBar*> standardBars_;
  std::optional<Rect> moveFrom_;  // where a move from the keyboard started
};

}  // namespace tui
