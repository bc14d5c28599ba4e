/*
 * Opens a file as a line index and hands it to a window, a result window left on the desktop or a
 * help window run modally. Both ways go through OpenForWindow, which shows a failure itself and
 * returns null, so that its callers merely stop. The index is moved into the window.
 */
#include "commands/open_result_window.h"

#include <memory>
#include <variant>

#include "dialogs/input_error_box.h"
#include "lines/line_index.h"
#include "text/cp866.h"
#include "viewer/help_window.h"
#include "viewer/result_window.h"

namespace {

// The file opened for a window, or nothing after its failure was shown.
std::unique_ptr<LineIndex> OpenForWindow(tui::Application& app, std::string_view fileName) {
  auto opened = OpenLines(fileName);
  if (auto* failure = std::get_if<Fault>(&opened)) {
    ShowFailure(app, *failure);
    return nullptr;
  }
  return std::move(std::get<std::unique_ptr<LineIndex>>(opened));
}

}  // namespace

void OpenResultWindow(tui::Application& app, std::uint16_t& windowCount,
                      std::string_view fileName) {
  std::unique_ptr<LineIndex> lines = OpenForWindow(app, fileName);
  if (!lines) return;
  // Raised once the file is open and before the window is built, which is given the new count.
  ++windowCount;
  auto window = std::make_unique<ResultWindow>(tui::Rect{0, 0, 75, 19}, Cp866(" ОБЩИЕ  СВЕДЕНИЯ "),
                                               windowCount, std::move(lines));
  window->SetNote(std::string(fileName));
  app.GetDesktop().Insert(std::move(window));
}

void ShowHelpSection(tui::Application& app, std::string_view fileName, std::string_view heading) {
  std::unique_ptr<LineIndex> lines = OpenForWindow(app, fileName);
  if (!lines) return;
  app.ExecWindow(std::make_unique<HelpWindow>(std::move(lines), fileName, heading));
}
