// A window of the desktop that shows one file: the title
// " ОБЩИЕ  СВЕДЕНИЯ " and the window's number (its first 3 digits), no
// window number of its own, the standard scroll bars on its right and
// bottom frame edges, the name of the file as the note in the top frame
// edge (its end when the room is short), and a ResultView inside the
// frame that holds the file's lines. Each drawing first takes the lines
// counted since.
#pragma once

#include <memory>
#include <string>

#include "lines/line_index.h"
#include "tui/window.h"
#include "viewer/result_view.h"

class ResultWindow : public tui::Window {
 public:
  ResultWindow(tui::Rect bounds, const std::string& title, int number,
               std::unique_ptr<LineIndex> lines);
  // A window with no number, titled `title` alone.
  ResultWindow(tui::Rect bounds, const std::string& title, std::unique_ptr<LineIndex> lines);

  ResultView& Interior() { return *view_; }
  void Draw(tui::Canvas& canvas) override;

 private:
  void BuildInterior(std::unique_ptr<LineIndex> lines);

  ResultView* view_ = nullptr;
};
