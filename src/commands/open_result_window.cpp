#include "commands/open_result_window.h"

#include <memory>
#include <variant>

#include "dialogs/input_error_box.h"
#include "lines/line_index.h"
#include "text/cp866.h"
#include "viewer/result_window.h"

void OpenResultWindow(tui::Application& app, std::uint16_t& windowCount,
                      std::string_view fileName) {
  auto opened = OpenLines(fileName);
  if (auto* failure = std::get_if<Fault>(&opened)) {
    ShowFailure(app, *failure);
    return;
  }
  ++windowCount;
  auto window = std::make_unique<ResultWindow>(
      tui::Rect{0, 0, 75, 19}, Cp866(" ОБЩИЕ  СВЕДЕНИЯ "), windowCount,
      std::move(std::get<std::unique_ptr<LineIndex>>(opened)));
  window->SetFileName(std::string(fileName));
  app.GetDesktop().Insert(std::move(window));
}
