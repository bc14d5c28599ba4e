// A small program on the windowing layer and the real terminal: a menu, a
// status line, windows and a dialog. Ends with exit status 0 on Alt-X.
#include <cstdio>
#include <exception>

#include "terminal/terminal_backend.h"
#include "tui_demo/demo_app.h"

int main() {
  try {
    tui::TerminalBackend terminal;
    DemoApp app(terminal);
    app.Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tui_demo: %s\n", error.what());
    return 1;
  }
  return 0;
}
