#include "requests/file_request.h"

#include <optional>
#include <string>

#include "calendar/calendar_plan.h"
#include "changes/file_extension.h"
#include "changes/file_stamp.h"
#include "dialogs/data_dialog.h"
#include "dialogs/input_error_box.h"
#include "plant/cp866.h"
#include "plant/data_file.h"
#include "questions/unsaved_questions.h"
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

// A name of blanks alone, or none, names no file the user could see.
bool IsBlank(std::string_view name) { return name.find_first_not_of(' ') == std::string::npos; }

std::string NoNameMessage() { return Cp866("~\"Имя файла не задано\"~"); }

// Reads the data file; once it has been read whole it is the current file.
void LoadDataFile(tui::Application& app, PlanState& state, const std::string& fullName) {
  const Failure failure = ReadDataFile(state.Plant, fullName);
  if (!failure) state.DataFile.Take(state.Plant, fullName);
  ShowFailure(app, failure);
}

// Writes the data file, after asking before another existing file is
// replaced; once written it is the current file.
void SaveDataFile(tui::Application& app, PlanState& state, const std::string& fullName) {
  if (FileExists(fullName) && !state.DataFile.Is(fullName) && !AskToReplace(app, fullName)) return;
  const Failure failure = WriteDataFile(state.Plant, fullName);
  if (!failure) state.DataFile.Take(state.Plant, fullName);
  ShowFailure(app, failure);
}

// The editor on a file; when that was the current data file and the editor
// changed it, asks whether to load it again, so that no later save writes
// over the edit unseen.
void EditFile(tui::Application& app, PlanState& state, const std::string& fullName) {
  const bool current = state.DataFile.Is(fullName);
  const auto before = StampOf(fullName);
  StartEditor(app, fullName);
  const auto after = StampOf(fullName);
  const bool changed = after && !(before && before->Unchanged(*after));
  if (current && changed && AskToReload(app, fullName)) LoadDataFile(app, state, fullName);
}

void CarryOut(tui::Application& app, PlanState& state, RequestKind kind,
              const std::string& fullName) {
  switch (kind) {
    case RequestKind::OpenData:
      LoadDataFile(app, state, fullName);
      break;
    case RequestKind::SaveData:
      SaveDataFile(app, state, fullName);
      break;
    case RequestKind::PrintEdit:
      EditFile(app, state, fullName);
      break;
    case RequestKind::ViewResults:
      OpenResultWindow(app, state.WindowCount, fullName);
      break;
    case RequestKind::RepairSchedule:
      ShowFailure(app, ComputeRepairSchedule(state.Plant, fullName, state.SavedRunHours));
      ConfirmRunHours(app, state.Plant, state.SavedRunHours, state.RunHoursAnswer);
      break;
    case RequestKind::CalendarPlan:
      ShowFailure(app, CalendarPlan(state.Plant, fullName));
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
  std::string fullName;
  // After Ok: the type for viewing and editing, the full name, and the
  // exists test where the kind has one.
  const StoreStep steps[] = {
      {0, [&](const tui::TransferData& record) -> std::optional<std::string> {
         const std::string& typed = FieldText(record, 0);
         if (IsBlank(typed)) return NoNameMessage();
         if (NeedsFileType(kind)) FileTypeDialog(app, state.FileKind);
         const std::string_view extension = Extension(kind, state.FileKind);
         if (IsBlank(WithoutExtension(typed, extension))) return NoNameMessage();
         fullName = AppendExtension(typed, extension);
         if (NeedsExistingFile(kind) && !FileExists(fullName)) return Cp866("~\"Файл не найден\"~");
         return std::nullopt;
       }}};
  tui::TransferData fileNameBuffer = {state.FileNameBuffer};
  const bool confirmed = RunDataDialog(app, dialog, fileNameBuffer, steps);
  state.FileNameBuffer = FieldText(fileNameBuffer, 0);
  if (confirmed) CarryOut(app, state, kind, fullName);
}
