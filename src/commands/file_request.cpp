#include "commands/file_request.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/calendar_plan.h"
#include "changes/file_extension.h"
#include "changes/file_stamp.h"
#include "commands/file_list_view.h"
#include "commands/open_result_window.h"
#include "commands/plan_commands.h"
#include "commands/start_editor.h"
#include "companion/companion_file.h"
#include "dialogs/confirm_run_hours.h"
#include "dialogs/data_dialog.h"
#include "dialogs/file_type_dialog.h"
#include "dialogs/help_sections.h"
#include "dialogs/input_error_box.h"
#include "files/unfinished_write.h"
#include "plant/data_file.h"
#include "progress_window/progress_window.h"
#include "questions/calculation_stopped.h"
#include "questions/unsaved_questions.h"
#include "schedule/repair_schedule.h"
#include "system/file_exists.h"
#include "text/cp866.h"
#include "tui/input_line.h"
#include "tui/keys.h"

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

// Puts back the old text of a write over the file that did not end (a kill
// or a crash during an in-place write), telling the user; false when it
// could not be put back: the file is then not used.
bool PutBackUnfinishedWrite(tui::Application& app, const std::string& fullName) {
  const UnfinishedWriteCheck unfinished = RestoreUnfinishedWrite(fullName);
  if (unfinished.Found == UnfinishedWrite::None) return true;
  const bool restored = unfinished.Found == UnfinishedWrite::Restored;
  TellUnfinishedWrite(app, fullName, restored);
  return restored;
}

// Reads the data file and its companion file; once the data file has been
// read whole it is the current file. A companion file that does not read is
// shown and leaves the plant without its calendar.
void ReadIntoPlant(tui::Application& app, const FileRequestState& state,
                   const std::string& fullName) {
  if (!PutBackUnfinishedWrite(app, fullName)) return;
  const Failure failure = ReadDataFile(state.Plant, fullName);
  const std::optional<CompanionProblem> problem = ReadCompanionFile(state.Plant, fullName);
  if (!failure) state.DataFile.Take(state.Plant, fullName);
  ShowFailure(app, failure);
  if (!failure) ShowCompanionProblem(app, problem);
}

// Writes the data file, after asking before another existing file is
// replaced (Cancel goes back to the name request), or the current one that
// another program wrote since it was loaded or saved (which may also go
// under another name); once written it is the current file.
void WritePlant(tui::Application& app, const FileRequestState& state, const std::string& fullName) {
  if (state.DataFile.Is(fullName) && state.DataFile.ChangedOnDisk()) {
    switch (AskAboutChangedFile(app, fullName)) {
      case ChangedFileChoice::Replace:
        break;
      case ChangedFileChoice::OtherName:
        RunFileCommand(app, state, PlanCmd::SaveData);
        return;
      case ChangedFileChoice::Cancel:
        return;
    }
  } else if (FileExists(fullName) && !state.DataFile.Is(fullName) && !AskToReplace(app, fullName)) {
    RunFileCommand(app, state, PlanCmd::SaveData);  // Cancel: back to the name, as typed
    return;
  }
  Failure failure = WriteDataFile(state.Plant, fullName);
  if (!failure) failure = WriteCompanionFile(state.Plant, fullName);
  if (!failure) state.DataFile.Take(state.Plant, fullName);
  ShowFailure(app, failure);
}

// The editor on a file; when that was the current data file and the editor
// changed it, asks whether to load it again, so that no later save writes
// over the edit unseen.
void HandToEditor(tui::Application& app, const FileRequestState& state,
                  const std::string& fullName) {
  if (!PutBackUnfinishedWrite(app, fullName)) return;
  const bool current = state.DataFile.Is(fullName);
  const auto before = StampOf(fullName);
  StartEditor(app, fullName);
  const auto after = StampOf(fullName);
  const bool changed = after && !(before && before->Unchanged(*after));
  if (current && changed &&
      AskToReload(app, fullName, state.DataFile.HasUnsavedChanges(state.Plant))) {
    ReadIntoPlant(app, state, fullName);
  }
}

void ShowInWindow(tui::Application& app, const FileRequestState& state,
                  const std::string& fullName) {
  if (!PutBackUnfinishedWrite(app, fullName)) return;
  OpenResultWindow(app, state.WindowCount, fullName);
}

// How a calculation ended: its failure, or the user stopped it.
struct Outcome {
  Failure Failed;
  bool Stopped = false;
};

// Runs a calculation with its progress window, which is gone when it ends.
template <typename Calculation>
Outcome WithProgress(tui::Application& app, const FileRequestState& state, const char* whatUtf8,
                     Calculation calculation) {
  ProgressWindow progress(app, Cp866(whatUtf8), state.Clock);
  Outcome outcome{calculation(&progress)};
  outcome.Stopped = progress.Stopped();
  return outcome;
}

// Says on the status line which file a calculation wrote; F4 or Enter
// opens it, and the file type dialog starts at its kind.
void TellWritten(tui::Application& app, const FileRequestState& state, const std::string& fullName,
                 FileKind kind) {
  state.WrittenResult = fullName;
  state.ViewedFileKind = kind;
  app.ShowNotice({.Text = fullName + Cp866(" записан: F4 - открыть"),
                  .Keys = {tui::Key::F4, tui::Key::Enter},
                  .Cmd = PlanCmd::ViewWritten});
}

// A stopped calculation left everything as it was, and the box says so;
// after the others the running-hours question follows.
void PlanRepairsInto(tui::Application& app, const FileRequestState& state,
                     const std::string& fullName) {
  const Outcome outcome = WithProgress(app, state, "Расчет ППР", [&](PlanProgress* progress) {
    return ComputeRepairSchedule(state.Plant, fullName, state.RunHoursBefore, progress);
  });
  if (outcome.Stopped) return TellCalculationStopped(app, fullName, true);
  ShowFailure(app, outcome.Failed);
  SavedRunHours after{};
  SaveRunHours(state.Plant, after);
  ConfirmRunHours(app, state.Plant, state.RunHoursBefore, state.RunHoursAnswer);
  if (HasRunHours(state.Plant, after)) state.RunHoursAfter = after;
  if (!outcome.Failed) TellWritten(app, state, fullName, FileKind::RepairResults);
}

void PlanCalendarInto(tui::Application& app, const FileRequestState& state,
                      const std::string& fullName) {
  const Outcome outcome = WithProgress(
      app, state, "Расчет календарного плана",
      [&](PlanProgress* progress) { return CalendarPlan(state.Plant, fullName, progress); });
  if (outcome.Stopped) return TellCalculationStopped(app, fullName, false);
  ShowFailure(app, outcome.Failed);
  if (!outcome.Failed) TellWritten(app, state, fullName, FileKind::CalendarResults);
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
  auto choice = static_cast<std::int16_t>(state.ViewedFileKind);
  if (FileTypeDialog(app, TypeLabels(), choice))
    state.ViewedFileKind = static_cast<FileKind>(choice);
  return state.ViewedFileKind;
}

// A name of blanks alone, or none, names no file the user could see.
bool IsBlank(std::string_view name) { return name.find_first_not_of(' ') == std::string::npos; }

// The kinds of file a command's list shows: its own, or for viewing and
// editing every kind the type dialog offers.
std::vector<FileKind> ListedKinds(const FileCommand& command) {
  if (command.Kind) return {*command.Kind};
  std::vector<FileKind> kinds;
  for (const FileKindEntry& entry : kFileKinds) kinds.push_back(entry.Kind);
  return kinds;
}

void FileRequest(tui::Application& app, const FileRequestState& state, const FileCommand& command) {
  std::string fullName;
  FileKind kind = FileKind::Data;
  const std::vector<FileKind> listed = ListedKinds(command);
  const DialogDescription dialog = {
      .Bounds = {10, 3, 75, 23},
      .Title = Cp866("ЗАПРОС ФАЙЛА"),
      .Inputs = {{.Label = Cp866(command.Prompt),
                  .LabelBounds = {2, 2, 62, 3},
                  .Bounds = {3, 3, 47, 4},
                  .Binding = BindText(state.FileNameBuffer)}},
      .ButtonRow = 6,
      .TestsAfterOk =
          {{0,
            [&]() -> InputFailure {
              const std::string& typed = state.FileNameBuffer;
              const InputProblem noName{Cp866("~\"Имя файла не задано\"~"),
                                        Cp866("Введите имя, например plant")};
              if (IsBlank(typed)) return noName;
              kind = ChooseKind(app, state, command);
              const std::string_view extension = FileKindOf(kind).Extension;
              if (IsBlank(WithoutExtension(typed, extension))) return noName;
              fullName = AppendExtension(typed, extension);
              if (command.MustExist && !FileExists(fullName))
                return InputProblem{Cp866("~\"Файл не найден\"~"), Cp866("Нет файла ") + fullName};
              return std::nullopt;
            }}},
      .AddViews =
          [&](tui::Dialog& built) {
            auto& input = dynamic_cast<tui::InputLine&>(*built.Children().front());
            built.Insert(std::make_unique<FileListView>(
                tui::Rect{2, 9, 63, 19}, input, listed, state.Recent.Of(listed),
                command.Kind ? nullptr : &state.ViewedFileKind));
          },
      .Help = HelpSection::kFileNames};
  if (!RunDataDialog(app, dialog)) return;
  state.Recent.Use(fullName, kind);
  command.Action(app, state, fullName);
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
