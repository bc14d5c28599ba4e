#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <vector>

#include "app/plan_app.h"
#include "app/work_folder_notice.h"
#include "cli/command_line.h"
#include "system/program_file.h"
#include "terminal/end_signal.h"
#include "terminal/terminal_backend.h"
#include "tui/end_requested.h"

// With arguments, the command line; without, the program on the screen.
int main(int argc, char** argv) {
  if (argc > 1) {
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    return RunCommandLine(words, {InstalledFilesFolder(InstalledPart::Data),
                                  InstalledFilesFolder(InstalledPart::Programs)});
  }
  try {
    tui::TerminalBackend terminal;
    terminal.DeliverEndSignals();
    PlanApp app(terminal);
    if (const char* made = std::getenv(kNewWorkFolderVariable)) {
      const char* home = std::getenv("HOME");
      app.ShowNotice({.Text = NewWorkFolderNotice(made, home != nullptr ? home : "")});
      ::unsetenv(kNewWorkFolderVariable);  // not for the editor it starts
    }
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
