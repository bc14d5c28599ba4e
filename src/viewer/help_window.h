// The help for a dialog: the help file in a window run modally over the
// dialog, " ПОМОЩЬ " with the file's name in its frame, opened at the
// section whose heading is the dialog's help topic (at the top when the file
// has no such heading). It scrolls and finds as a result window does; Esc or
// its close control ends it, and the dialog under it goes on as it was.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "lines/line_index.h"
#include "viewer/result_window.h"

class HelpWindow : public ResultWindow {
 public:
  HelpWindow(std::unique_ptr<LineIndex> lines, std::string_view fileName, std::string_view heading);

  void HandleEvent(tui::Event& event) override;
};

// The line of the section `heading` (code page 866): the first line that
// holds the heading alone, blanks aside; 0 when none does.
int SectionLine(LineIndex& lines, std::string_view heading);
