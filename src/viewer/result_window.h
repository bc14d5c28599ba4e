// A window of the desktop that shows the line store: the title
// " ОБЩИЕ  СВЕДЕНИЯ " and the window's number (its first 3 digits), no
// window number of its own, the standard scroll bars on its right and
// bottom frame edges, and a ResultView inside the frame.
#pragma once

#include <string>

#include "tui/window.h"
#include "viewer/line_store.h"

class ResultWindow : public tui::Window {
 public:
  ResultWindow(tui::Rect bounds, const std::string& title, int number, const LineStore& lines);

 private:
  void BuildInterior(const LineStore& lines);
};
