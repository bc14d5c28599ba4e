#include "viewer/result_window.h"

#include <memory>

#include "plant/number_text.h"
#include "viewer/result_view.h"

namespace {

// The title text, one blank, and the number cut to its first 3 characters.
std::string NumberedTitle(const std::string& title, int number) {
  return title + " " + IntegerText(number, 0).substr(0, 3);
}

}  // namespace

ResultWindow::ResultWindow(tui::Rect bounds, const std::string& title, int number,
                           const LineStore& lines)
    : tui::Window(bounds, NumberedTitle(title, number), 0) {
  SetKeyNumber(number);
  BuildInterior(lines);
}

void ResultWindow::BuildInterior(const LineStore& lines) {
  tui::ScrollBar* vertical = StandardScrollBar(tui::Orientation::Vertical, true);
  tui::ScrollBar* horizontal = StandardScrollBar(tui::Orientation::Horizontal, true);
  Insert(std::make_unique<ResultView>(Extent().Grown(-1, -1), horizontal, vertical, lines));
}
