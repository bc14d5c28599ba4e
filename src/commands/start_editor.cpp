/*
 * Runs the editor and waits for it between Suspend and Resume, which must stay paired around the
 * start.
 */
#include "commands/start_editor.h"

#include "system/program_file.h"
#include "system/program_start.h"
#include "text/cp866.h"

void StartEditor(tui::Application& app, std::string_view fullName) {
  const std::string editor =
      Cp866ToUtf8(ProgramFile("edit.com", InstalledFilesFolder(InstalledPart::Programs)));
  app.Suspend();
  StartAndWait(editor, Cp866ToUtf8(fullName));
  app.Resume();
}
