// The interior of a result window: a scroller over 128 columns and the rows
// that the line store held when the view was built, drawn straight from the
// store, so that every window shows the lines loaded last. It grows with
// its window's right and bottom edges and sits inside the window's frame.
#pragma once

#include "tui/scroller.h"
#include "viewer/line_store.h"

inline constexpr int kResultColumns = 128;

class ResultView : public tui::Scroller {
 public:
  ResultView(tui::Rect bounds, tui::ScrollBar* horizontal, tui::ScrollBar* vertical,
             const LineStore& lines);

  // Each row: the blanks of the normal colour, and the characters of its
  // line from the horizontal offset on, as they are ("~" included).
  void Draw(tui::Canvas& canvas) override;

 private:
  const LineStore& lines_;
};
