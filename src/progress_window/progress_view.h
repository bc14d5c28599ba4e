// What a calculation's progress window shows: a line saying what is being
// done and how far ("Расчет ППР: продукт 3 из 10, 31 %") and below it a bar
// filled for the part done.
#pragma once

#include <string>

#include "tui/view.h"

class ProgressView : public tui::View {
 public:
  // Two rows high: the text and the bar.
  explicit ProgressView(tui::Rect bounds);

  // The text (code page 866) and the part done, 0..1.
  void Show(std::string text, double done);

  void Draw(tui::Canvas& canvas) override;

 private:
  std::string text_;
  double done_ = 0;
};
