#include "viewer/result_view.h"

#include "tui/row_buffer.h"

ResultView::ResultView(tui::Rect bounds, tui::ScrollBar* horizontal, tui::ScrollBar* vertical,
                       const LineStore& lines)
    : tui::Scroller(bounds, horizontal, vertical), lines_(lines) {
  SetGrowMode(tui::Grow::HiX | tui::Grow::HiY);
  SetOption(tui::Option::Framed, true);
  SetLimit(kResultColumns, lines.LineCount());
}

void ResultView::Draw(tui::Canvas& canvas) {
  const tui::Color color = NormalColor();
  const tui::Point delta = Delta();
  for (int y = 0; y < Height(); ++y) {
    tui::RowBuffer row(Width(), tui::Cell{' ', color});
    const int index = delta.Y + y;
    if (index < lines_.LineCount()) {
      const std::string_view line = lines_.Line(index);
      if (delta.X < std::ssize(line)) {
        row.PutText(
            0, line.substr(static_cast<std::size_t>(delta.X), static_cast<std::size_t>(Width())),
            color);
      }
    }
    canvas.WriteRow(y, row);
  }
}
