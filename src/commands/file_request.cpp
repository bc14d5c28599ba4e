#include "commands/file_request.h"

#include <optional>
#include <string>

#include "calendar/calendar_plan.h"
#include "commands/open_result_window.h"
#include "commands/start_editor.h"
#include "dialogs/confirm_run_hours.h"
#include "dialogs/data_dialog.h"
#include "dialogs/file_type_dialog.h"
#include "dialogs/input_error_box.h"
#include "plant/data_file.h"
#include "schedule/repair_schedule.h"
#include "system/file_exists.h"
#include "text/cp866.h"

namespace {

bool NeedsFileType(RequestKind kind) {
  return kind == RequestKind::PrintEdit || kind == RequestKind::ViewResults;
}

bool NeedsExistingFile(RequestKind kind) {
  return kind == RequestKind::OpenData || NeedsFileType(kind);
}

// The extension of the kind of request, or of the file kind chosen last.
std::string_view Extension(RequestKind kind, FileKind fileKind) {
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
  switch (kind) {
    case RequestKind::RepairSchedule:
      return ".rez";
    case RequestKind::CalendarPlan:
      return ".re";
    default:
      return ".dat";
  }
}

void CarryOut(tui::Application& app, const FileRequestState& state, RequestKind kind,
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
      ShowFailure(app, ComputeRepairSchedule(state.Plant, fullName, state.RunHoursBefore));
      ConfirmRunHours(app, state.Plant, state.RunHoursBefore, state.RunHoursAnswer);
      break;
    case RequestKind::CalendarPlan:
      ShowFailure(app, CalendarPlan(state.Plant, fullName));
      break;
  }
}

}  // namespace

void FileRequest(tui::Application& app, const FileRequestState& state, RequestKind kind,
                 std::string_view prompt) {
  std::string fullName;
  const DialogDescription dialog = {.Bounds = {10, 3, 75, 12},
                                    .Title = Cp866("ЗАПРОС ФАЙЛА"),
                                    .Inputs = {{.Label = std::string(prompt),
                                                .LabelBounds = {2, 2, 62, 3},
                                                .Bounds = {3, 3, 47, 4},
                                                .Binding = BindText(state.FileNameBuffer)}},
                                    .ButtonRow = 6,
                                    // The type for viewing and editing, the full name, and the
                                    // exists test where the kind has one.
                                    .TestsAfterOk = {[&]() -> InputFailure {
                                      if (NeedsFileType(kind))
                                        FileTypeDialog(app, state.ViewedFileKind);
                                      fullName = state.FileNameBuffer +
                                                 std::string(Extension(kind, state.ViewedFileKind));
                                      if (NeedsExistingFile(kind) && !FileExists(fullName)) {
                                        return Cp866("~\"Файл не найден\"~");
                                      }
                                      return std::nullopt;
                                    }}};
  if (RunDataDialog(app, dialog)) CarryOut(app, state, kind, fullName);
}
