/*
 * Looks up a heading in the help text, opens a result window scrolled to it, and turns Esc or the
 * close command into the end of the modal run.
 */
#include "viewer/help_window.h"

#include <optional>

#include "lines/text_search.h"
#include "text/cp866.h"

namespace {

std::string_view WithoutBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  // Text of blanks alone must leave here: the length below needs a last non-blank to exist. For "
  // ABC " first is 2 and the last is 4, giving length 3.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

// A hit inside a sentence fails the whole-line comparison, and the search resumes on the line
// after it.
int SectionLine(LineIndex& lines, std::string_view heading) {
  for (std::optional<FoundText> found = FindText(lines, 0, 0, heading); found;
       found = FindText(lines, found->Line + 1, 0, heading)) {
    if (WithoutBlanks(lines.Line(found->Line)) == heading) return found->Line;
  }
  return 0;
}

HelpWindow::HelpWindow(std::unique_ptr<LineIndex> lines, std::string_view fileName,
                       std::string_view heading)
    : ResultWindow({0, 0, 75, 19}, Cp866(" ПОМОЩЬ "), std::move(lines)) {
  SetHelpContext(tui::Context::ModalWindow);
  SetNote(std::string(fileName));
  const int line = heading.empty() ? 0 : SectionLine(Interior().Lines(), heading);
  // The limit is renewed before the scroll, since more lines may have been counted since the view
  // was built.
  Interior().FollowLineCount();
  Interior().ScrollTo({0, line});
}

void HelpWindow::HandleEvent(tui::Event& event) {
  ResultWindow::HandleEvent(event);
  const bool esc = event.Kind == tui::EventKind::Key && event.Key == tui::Key::Esc;
  if (esc || (event.Kind == tui::EventKind::Command && event.Cmd == tui::Cmd::Close)) {
    EndModal(tui::Cmd::Close);
    event.Clear();
  }
}
