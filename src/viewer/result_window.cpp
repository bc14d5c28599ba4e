#include "viewer/result_window.h"

#include <algorithm>
#include <string>

#include "numbers/number_text.h"

namespace {

// The title text, one blank, and the number cut to its first 3 characters.
std::string NumberedTitle(const std::string& title, int number) {
  return title + " " + IntegerText(number, 0).substr(0, 3);
}

}  // namespace

ResultWindow::ResultWindow(tui::Rect bounds, const std::string& title, int number,
                           std::unique_ptr<LineIndex> lines)
    : tui::Window(bounds, NumberedTitle(title, number), 0) {
  SetKeyNumber(number);
  BuildInterior(std::move(lines));
}

void ResultWindow::BuildInterior(std::unique_ptr<LineIndex> lines) {
  tui::ScrollBar* vertical = StandardScrollBar(tui::Orientation::Vertical, true);
  tui::ScrollBar* horizontal = StandardScrollBar(tui::Orientation::Horizontal, true);
  view_ = Insert(
      std::make_unique<ResultView>(Extent().Grown(-1, -1), horizontal, vertical, std::move(lines)));
}

void ResultWindow::Draw(tui::Canvas& canvas) {
  view_->FollowLineCount();
  tui::Window::Draw(canvas);
  // After the centred title with its blanks and a frame cell, with a blank
  // each side, up to a frame cell before the corner.
  const int title = static_cast<int>(Title().size());
  const int start = (Width() - title - 2) / 2 + title + 2 + 1;
  const int room = Width() - 2 - start - 2;
  if (fileName_.empty() || room < 4) return;
  const std::size_t shown = std::min(fileName_.size(), static_cast<std::size_t>(room));
  const FrameColors colors = Colors();
  std::string label(1, ' ');
  label.append(fileName_, fileName_.size() - shown, shown);
  label += ' ';
  canvas.WriteText({start, 0}, label, IsFocused() ? colors.Active : colors.Passive);
}
