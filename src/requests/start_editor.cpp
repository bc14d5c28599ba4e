/*
 * Runs edit.com on the named file and waits for it to end, keeping the application suspended
 * meanwhile; Resume must follow the wait.
 */
#include "requests/start_editor.h"

#include "plant/cp866.h"
#include "requests/program_file.h"
#include "requests/program_start.h"

void StartEditor(tui::Application& app, std::string_view fullName) {
  const std::string editor = Cp866ToUtf8(ProgramFile("edit.com", InstalledFilesFolder()));
  app.Suspend();
  StartAndWait(editor, Cp866ToUtf8(fullName));
  app.Resume();
}
