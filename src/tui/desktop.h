// The desktop: the area between the menu bar and the status line, filled
// with the grey-and-blue pattern, holding windows and dialogs. Command Close
// closes the active window (or the one it names in Info). The window keys:
// Ctrl-F5 starts moving the active window from the keyboard, Ctrl-F6 and
// Shift-Ctrl-F6 bring the next and the previous window to the front, and
// Alt-1..Alt-9 the window of that number.
//
// While a dialog on top runs modally, the windows under it see no events:
// the desktop keeps what it drew under the dialog and draws only the
// dialog, so that a key costs the same however many windows are open. The
// kept drawing is dropped when the run ends, the desktop's place changes or
// a window under the dialog changes its DrawStamp.
#pragma once

#include <cstdint>
#include <vector>

#include "tui/group.h"

namespace tui {

class Window;

class Desktop : public Group {
 public:
  explicit Desktop(Rect bounds);

  // The window that has the focus, if any.
  Window* ActiveWindow() const;

  // `top`, when it is the last child, runs modally as run number `run`
  // (a number not used before); nullptr when no dialog of the desktop runs.
  void KeepDrawingUnder(const View* top, std::uint64_t run);

  void Draw(Canvas& canvas) override;
  void HandleEvent(Event& event) override;

 private:
  // What was drawn under the running dialog, and what it was drawn for
  // (Top nullptr: nothing is kept).
  struct Backdrop {
    const View* Top = nullptr;
    std::uint64_t Run = 0;
    Rect Bounds, Clip;
    std::vector<std::uint64_t> Stamps;  // of the children under the top
    std::vector<Cell> Cells;            // of the clip rectangle, row by row
  };

  void DrawUnder(Canvas& canvas, std::size_t end);
  bool BackdropHolds(const Canvas& canvas) const;
  void SaveBackdrop(const Canvas& canvas);

  bool HandleWindowKey(KeyCode key);
  void Activate(View* window);

  const View* keepTop_ = nullptr;
  std::uint64_t keepRun_ = 0;
  Backdrop backdrop_;
};

}  // namespace tui
