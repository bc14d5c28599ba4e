#include <cstdio>
#include <cstring>
#include <exception>

#include "app/plan_app.h"
#include "tui/end_requested.h"
#include "tui/end_signal.h"
#include "tui/ncurses_backend.h"

namespace {

constexpr const char* kUsage =
    "usage: batchplan [--help | --version]\n"
    "Plans the preventive repairs and the batch calendar of a multi-product plant.\n"
    "Run it without arguments in a working folder to start the program.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("batchplan %s\n", BATCHPLAN_VERSION);
    return 0;
  }
  if (argc != 1) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  try {
    tui::NcursesBackend terminal;
    terminal.DeliverEndSignals();
    PlanApp app(terminal);
    app.Run();
  } catch (const tui::EndRequested& end) {
    // The terminal is restored by now; what was kept is said, then the
    // program ends by the signal that asked it to.
    std::fputs(end.Report().c_str(), stderr);
    tui::EndSignal::EndBy(end.Signal());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "batchplan: %s\n", error.what());
    return 1;
  }
  return 0;
}
