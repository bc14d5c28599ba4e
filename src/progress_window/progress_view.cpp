/*
 * Keeps a text and a part done, and draws them as a row of text above a bar of full blocks on
 * light shade.
 */
#include "progress_window/progress_view.h"

#include <algorithm>
#include <cmath>

#include "tui/palette.h"
#include "tui/row_buffer.h"

namespace {

constexpr unsigned char kFullBlock = 0xDB;
constexpr unsigned char kLightShade = 0xB0;

}  // namespace

ProgressView::ProgressView(tui::Rect bounds) : tui::View(bounds) {}

void ProgressView::Show(std::string text, double done) {
  text_ = std::move(text);
  // The clamp keeps the bar's filled columns within 0..Width().
  done_ = std::clamp(done, 0.0, 1.0);
}

void ProgressView::Draw(tui::Canvas& canvas) {
  tui::RowBuffer line(Width(), {' ', tui::Palette::LabelNormal});
  line.PutText(0, text_, tui::Palette::LabelNormal);
  canvas.WriteRow(0, line);
  // Rounds to the nearest column: 0.31 of 54 columns is 16.74, so 17 are filled.
  const int filled = static_cast<int>(std::lround(done_ * Width()));
  tui::RowBuffer bar(Width(), {kLightShade, tui::Palette::LabelNormal});
  bar.Fill(0, filled, {kFullBlock, tui::Palette::LabelNormal});
  canvas.WriteRow(1, bar);
}
