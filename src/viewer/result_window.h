// A window of the desktop that shows one file: the title
// " ОБЩИЕ  СВЕДЕНИЯ " and the window's number (its first 3 digits), no
// window number of its own, the standard scroll bars on its right and
// bottom frame edges, the name of the file in the top frame edge right of
// the title (its end when the room is short), and a ResultView inside the
// frame that holds the file's lines. Each drawing first takes the lines
// counted since.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "lines/line_index.h"
#include "tui/window.h"
#include "viewer/result_view.h"

class ResultWindow : public tui::Window {
 public:
  ResultWindow(tui::Rect bounds, const std::string& title, int number,
               std::unique_ptr<LineIndex> lines);

  ResultView& Interior() { return *view_; }
  // The file's name (code page 866) as the frame shows it.
  void SetFileName(std::string fileName) { fileName_ = std::move(fileName); }
  void Draw(tui::Canvas& canvas) override;

 private:
  void BuildInterior(std::unique_ptr<LineIndex> lines);

  ResultView* view_ = nullptr;
  std::string fileName_;
};
