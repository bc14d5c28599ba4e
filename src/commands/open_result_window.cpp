#include "commands/open_result_window.h"

#include <memory>

#include "dialogs/input_error_box.h"
#include "text/cp866.h"
#include "viewer/result_window.h"

void OpenResultWindow(tui::Application& app, LineStore& lines, std::uint16_t& windowCount,
                      std::string_view fileName) {
  if (const Failure failure = LoadLines(lines, fileName)) {
    ShowFailure(app, failure);
    return;
  }
  ++windowCount;
  app.GetDesktop().Insert(std::make_unique<ResultWindow>(
      tui::Rect{0, 0, 75, 19}, Cp866(" ОБЩИЕ  СВЕДЕНИЯ "), windowCount, lines));
}
