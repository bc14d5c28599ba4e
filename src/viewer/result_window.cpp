/*
 * Builds a framed window around a ResultView and its two scroll bars, and brings the view's limit
 * up to date at each drawing, so a count going on elsewhere shows without an event of its own.
 */
#include "viewer/result_window.h"

#include <algorithm>
#include <string>

#include "numbers/number_text.h"

namespace {

// The title text, one blank, and the number cut to its first 3 characters.
std::string NumberedTitle(const std::string& title, int number) {
  // Number 1234 appears as "123".
  return title + " " + IntegerText(number, 0).substr(0, 3);
}

}  // namespace

ResultWindow::ResultWindow(tui::Rect bounds, const std::string& title, int number,
                           std::unique_ptr<LineIndex> lines)
    : tui::Window(bounds, NumberedTitle(title, number), 0) {
  SetKeyNumber(number);
  BuildInterior(std::move(lines));
}

ResultWindow::ResultWindow(tui::Rect bounds, const std::string& title,
                           std::unique_ptr<LineIndex> lines)
    : tui::Window(bounds, title, 0) {
  BuildInterior(std::move(lines));
}

void ResultWindow::BuildInterior(std::unique_ptr<LineIndex> lines) {
  tui::ScrollBar* vertical = StandardScrollBar(tui::Orientation::Vertical, true);
  tui::ScrollBar* horizontal = StandardScrollBar(tui::Orientation::Horizontal, true);
  // The view lies one cell inside the frame on each side. The window owns it; view_ only refers to
  // it.
  view_ = Insert(
      std::make_unique<ResultView>(Extent().Grown(-1, -1), horizontal, vertical, std::move(lines)));
}

void ResultWindow::Draw(tui::Canvas& canvas) {
  // Comes before the base drawing, so that the window is drawn with the new limit.
  view_->FollowLineCount();
  tui::Window::Draw(canvas);
}
