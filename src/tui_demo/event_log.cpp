/*
 * Keeps the latest 100 lines in a queue, dropping the oldest, and draws as many as fit.
 */
#include "tui_demo/event_log.h"

#include "tui/palette.h"

namespace {

constexpr std::size_t kKeptLines = 100;

}  // namespace

EventLog::EventLog(tui::Rect bounds) : View(bounds) {
  SetGrowMode(tui::Grow::HiX | tui::Grow::HiY);
}

void EventLog::Add(std::string line) {
  lines_.push_back(std::move(line));
  if (lines_.size() > kKeptLines) lines_.pop_front();
}

void EventLog::Draw(tui::Canvas& canvas) {
  canvas.Fill(Extent(), {' ', tui::Palette::WindowInterior});
  const int shown = std::min(Height(), static_cast<int>(lines_.size()));
  for (int row = 0; row < shown; ++row) {
    // Short logs sit at the bottom: with 3 lines and height 11, row 0 takes lines_[0] and is
    // written at y = 8.
    const std::string& line = lines_[lines_.size() - static_cast<std::size_t>(shown - row)];
    canvas.WriteText({1, Height() - shown + row}, line, tui::Palette::WindowInterior);
  }
}
