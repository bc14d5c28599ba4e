#include "commands/file_request.h"

#include <optional>
#include <string>

#include "calendar/calendar_plan.h"
#include "commands/open_result_window.h"
#include "commands/plan_commands.h"
#include "commands/start_editor.h"
#include "dialogs/confirm_run_hours.h"
#include "dialogs/data_dialog.h"
#include "dialogs/file_type_dialog.h"
#include "dialogs/input_error_box.h"
#include "plant/data_file.h"
#include "progress/progress_window.h"
#include "schedule/repair_schedule.h"
#include "system/file_exists.h"
#include "text/cp866.h"

namespace {

// What a file command does with the full name once the request has it.
using FileAction = void (*)(tui::Application& app, const FileRequestState& state,
                            const std::string& fullName);

// One command that goes through the file request, described once.
struct FileCommand {
  tui::Command Cmd = 0;
  const char* Prompt = "";       // UTF-8
  std::optional<FileKind> Kind;  // nothing: the one the file type dialog picks
  bool MustExist = false;
  FileAction Action = nullptr;
};

void ReadIntoPlant(tui::Application& app, const FileRequestState& state,
                   const std::string& fullName) {
  ShowFailure(app, ReadDataFile(state.Plant, fullName));
}

void WritePlant(tui::Application& app, const FileRequestState& state, const std::string& fullName) {
  ShowFailure(app, WriteDataFile(state.Plant, fullName));
}

void HandToEditor(tui::Application& app, const FileRequestState&, const std::string& fullName) {
  StartEditor(app, fullName);
}

void ShowInWindow(tui::Application& app, const FileRequestState& state,
                  const std::string& fullName) {
  OpenResultWindow(app, state.WindowCount, fullName);
}

// Runs a calculation with its progress window, which is gone when it ends.
template <typename Calculation>
Failure WithProgress(tui::Application& app, const FileRequestState& state, const char* whatUtf8,
                     Calculation calculation) {
  ProgressWindow progress(app, Cp866(whatUtf8), state.Clock);
  return calculation(&progress);
}

void PlanRepairsInto(tui::Application& app, const FileRequestState& state,
                     const std::string& fullName) {
  ShowFailure(app, WithProgress(app, state, "Расчет ППР", [&](PlanProgress* progress) {
                return ComputeRepairSchedule(state.Plant, fullName, state.RunHoursBefore, progress);
              }));
  ConfirmRunHours(app, state.Plant, state.RunHoursBefore, state.RunHoursAnswer);
}

void PlanCalendarInto(tui::Application& app, const FileRequestState& state,
                      const std::string& fullName) {
  ShowFailure(app,
              WithProgress(app, state, "Расчет календарного плана", [&](PlanProgress* progress) {
                return CalendarPlan(state.Plant, fullName, progress);
              }));
}

constexpr FileCommand kFileCommands[] = {
    {PlanCmd::ViewResults, "Введите имя файла результатов без расшир.", std::nullopt, true,
     ShowInWindow},
    {PlanCmd::OpenData, "Введите имя существующего файла данных без расшир.", FileKind::Data, true,
     ReadIntoPlant},
    {PlanCmd::SaveData, "Введите имя файла данных для записи без расшир.", FileKind::Data, false,
     WritePlant},
    {PlanCmd::PrintEdit, "Введите имя файла печати или коррекции без расшир.", std::nullopt, true,
     HandToEditor},
    {PlanCmd::RepairSchedule, "Введите имя файла для результата расчета ППР без расшир.",
     FileKind::RepairResults, false, PlanRepairsInto},
    {PlanCmd::CalendarPlan, "Введите имя файла для результата расчета КП без расшир.",
     FileKind::CalendarResults, false, PlanCalendarInto},
};

std::vector<std::string> TypeLabels() {
  std::vector<std::string> labels;
  for (const FileKindEntry& entry : kFileKinds) labels.push_back(Cp866(entry.TypeLabel));
  return labels;
}

// The kind of a command's file; for viewing and editing the type dialog is
// asked first, and its Cancel keeps the kind chosen last.
FileKind ChooseKind(tui::Application& app, const FileRequestState& state,
                    const FileCommand& command) {
  if (command.Kind) return *command.Kind;
  std::int16_t choice = 0;
  if (FileTypeDialog(app, TypeLabels(), choice))
    state.ViewedFileKind = static_cast<FileKind>(choice);
  return state.ViewedFileKind;
}

void FileRequest(tui::Application& app, const FileRequestState& state, const FileCommand& command) {
  std::string fullName;
  const DialogDescription dialog = {
      .Bounds = {10, 3, 75, 12},
      .Title = Cp866("ЗАПРОС ФАЙЛА"),
      .Inputs = {{.Label = Cp866(command.Prompt),
                  .LabelBounds = {2, 2, 62, 3},
                  .Bounds = {3, 3, 47, 4},
                  .Binding = BindText(state.FileNameBuffer)}},
      .ButtonRow = 6,
      .TestsAfterOk = {{0, [&]() -> InputFailure {
                          fullName = state.FileNameBuffer +
                                     FileKindOf(ChooseKind(app, state, command)).Extension;
                          if (command.MustExist && !FileExists(fullName))
                            return Cp866("~\"Файл не найден\"~");
                          return std::nullopt;
                        }}}};
  if (RunDataDialog(app, dialog)) command.Action(app, state, fullName);
}

}  // namespace

bool RunFileCommand(tui::Application& app, const FileRequestState& state, tui::Command command) {
  for (const FileCommand& file : kFileCommands) {
    if (file.Cmd == command) {
      FileRequest(app, state, file);
      return true;
    }
  }
  return false;
}
