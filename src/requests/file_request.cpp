/*
 * Asks for a file name, completes it with an extension and carries out the action that the request
 * kind stands for. The step run on Ok does the preparation: it may ask for the file type, builds
 * the full name and tests the file. The action starts only once the dialog has closed with
 * success, and uses the name the step left behind. PlanState carries the typed name and the file
 * type over to the next request.
 */
#include "requests/file_request.h"

#include <optional>
#include <string>

#include "calendar/calendar_plan.h"
#include "dialogs/data_dialog.h"
#include "dialogs/input_error_box.h"
#include "plant/cp866.h"
#include "plant/data_file.h"
#include "progress/progress_window.h"
#include "requests/confirm_run_hours.h"
#include "requests/file_exists.h"
#include "requests/file_type_dialog.h"
#include "requests/open_result_window.h"
#include "requests/start_editor.h"
#include "schedule/repair_schedule.h"

namespace {

bool NeedsFileType(RequestKind kind) {
  return kind == RequestKind::PrintEdit || kind == RequestKind::ViewResults;
}

// Saving and the two calculations write their file, so for them a missing one is no error.
bool NeedsExistingFile(RequestKind kind) {
  return kind == RequestKind::OpenData || NeedsFileType(kind);
}

// The extension of the kind of request, or of the file kind chosen last.
std::string_view Extension(RequestKind kind, FileKind fileKind) {
  // Only viewing and editing look at fileKind: ViewResults with RepairResults gives ".rez", while
  // OpenData gives ".dat" whatever was chosen last.
  if (NeedsFileType(kind)) {
    switch (fileKind) {
      case FileKind::Data:
        return ".dat";
      case FileKind::RepairResults:
        return ".rez";
      case FileKind::CalendarResults:
        return ".re";
    }
  }
  // A viewing or editing request whose fileKind is none of the three values also arrives here, and
  // gets ".dat" from the default.
  switch (kind) {
    case RequestKind::RepairSchedule:
      return ".rez";
    case RequestKind::CalendarPlan:
      return ".re";
    default:
      return ".dat";
  }
}

// Runs a calculation with its progress window, which is gone when it ends.
template <typename Calculation>
Failure WithProgress(tui::Application& app, PlanState& state, const char* whatUtf8,
                     Calculation calculation) {
  // A local object, so the window lasts exactly as long as the calculation that reports to it.
  ProgressWindow progress(app, Cp866(whatUtf8), state.Clock);
  return calculation(&progress);
}

void CarryOut(tui::Application& app, PlanState& state, RequestKind kind,
              const std::string& fullName) {
  switch (kind) {
    case RequestKind::OpenData:
      ShowFailure(app, ReadDataFile(state.Plant, fullName));
      break;
    case RequestKind::SaveData:
      ShowFailure(app, WriteDataFile(state.Plant, fullName));
      break;
    case RequestKind::PrintEdit:
      StartEditor(app, fullName);
      break;
    case RequestKind::ViewResults:
      OpenResultWindow(app, state.WindowCount, fullName);
      break;
    case RequestKind::RepairSchedule:
      // WithProgress has returned before ShowFailure is entered, so the progress window is gone by
      // the time an error is shown.
      ShowFailure(app, WithProgress(app, state, "Расчет ППР", [&](PlanProgress* progress) {
                    return ComputeRepairSchedule(state.Plant, fullName, state.SavedRunHours,
                                                 progress);
                  }));
      // Asked after a failure or a stop as well: hours may have been added by then, and since
      // ComputeRepairSchedule saves the old ones before it starts, N can still put them back.
      ConfirmRunHours(app, state.Plant, state.SavedRunHours, state.RunHoursAnswer);
      break;
    case RequestKind::CalendarPlan:
      ShowFailure(
          app, WithProgress(app, state, "Расчет календарного плана", [&](PlanProgress* progress) {
            return CalendarPlan(state.Plant, fullName, progress);
          }));
      break;
  }
}

}  // namespace

void FileRequest(tui::Application& app, PlanState& state, RequestKind kind,
                 std::string_view prompt) {
  const DialogDescription dialog = {
      .Bounds = {10, 3, 75, 12},
      .Title = Cp866("ЗАПРОС ФАЙЛА"),
      .Controls = {InputLineControl({3, 3, 47, 4}, 128),
                   LabelControl({2, 2, 62, 3}, std::string(prompt), 0)},
      .ButtonRow = 6};
  // Declared outside the step, which fills it by reference, because CarryOut needs it after the
  // dialog has closed.
  std::string fullName;
  // After Ok: the type for viewing and editing, the full name, and the
  // exists test where the kind has one.
  const StoreStep steps[] = {
      {0, [&](const tui::TransferData& record) -> std::optional<std::string> {
         // Must come before the extension is formed, since the dialog changes state.FileKind,
         // which Extension reads on the next line.
         if (NeedsFileType(kind)) FileTypeDialog(app, state.FileKind);
         // Built anew from the typed text on each run of the step, so a refused attempt leaves
         // nothing behind: "plan" in an OpenData request gives "plan.dat" each time.
         fullName = FieldText(record, 0) + std::string(Extension(kind, state.FileKind));
         if (NeedsExistingFile(kind) && !FileExists(fullName)) return Cp866("~\"Файл не найден\"~");
         return std::nullopt;
       }}};
  tui::TransferData fileNameBuffer = {state.FileNameBuffer};
  const bool confirmed = RunDataDialog(app, dialog, fileNameBuffer, steps);
  // Stored whether or not the dialog was confirmed, and before the action, so the next request
  // starts from this field even if the action fails.
  state.FileNameBuffer = FieldText(fileNameBuffer, 0);
  // Without confirmation fullName may be empty or hold a name that the step refused.
  if (confirmed) CarryOut(app, state, kind, fullName);
}
