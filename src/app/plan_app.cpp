/*
 * Builds the menus and the status line and carries commands from them to the dialogs, file
 * requests and windows, all working on one shared state. An event goes through the framework, then
 * Dispatch, which checks that the plant has what the command needs, has RunCommand do the work and
 * looks for a next step to announce. The file name on the status line and the charts are brought
 * up to date after that, whatever the event was. Quitting and opening a data file both pass
 * through SettleChanges, which can itself dispatch a save.
 */
#include "app/plan_app.h"

#include <chrono>
#include <string>
#include <vector>

#include "app/next_step.h"
#include "changes/file_extension.h"
#include "changes/rescue_file.h"
#include "chart_window/chart_window.h"
#include "chart_window/open_plan_chart.h"
#include "commands/file_request.h"
#include "commands/open_result_window.h"
#include "dialogs/data_entry.h"
#include "dialogs/help_sections.h"
#include "dialogs/input_error_box.h"
#include "questions/unsaved_questions.h"
#include "system/program_file.h"
#include "text/cp866.h"
#include "tui/end_requested.h"
#include "tui/keys.h"
#include "tui/menu_bar.h"
#include "tui/status_line.h"

using tui::Key::AltF5, tui::Key::AltF6, tui::Key::AltF7, tui::Key::AltF8, tui::Key::AltF9;
using tui::Key::F1, tui::Key::F2, tui::Key::F3, tui::Key::F4, tui::Key::F5, tui::Key::F6,
    tui::Key::F7, tui::Key::F8;

namespace {

// The help: "read.me" of the current folder, else the installed one.
std::string HelpFile() { return ProgramFile("read.me", InstalledFilesFolder(InstalledPart::Data)); }

}  // namespace

PlanApp::PlanApp(tui::Backend& backend) : tui::Application(backend) {}

std::unique_ptr<tui::MenuBar> PlanApp::BuildMenuBar(tui::Rect bounds) {
  // Y2 lies one past the last row, so this keeps the top row; the status line takes the bottom one
  // the same way, 24 to 25 of a screen of 25 rows.
  bounds.Y2 = bounds.Y1 + 1;
  // The text is converted from UTF-8 here, while the key label is passed on unconverted and so has
  // to stay ASCII. An item without a shortcut has an empty label and key 0.
  const auto item = [](const char* text, const char* keyLabel, tui::KeyCode key,
                       tui::Command command) {
    return tui::MenuItem{Cp866(text), keyLabel, key, command, 0};
  };
  // General information and products send the same command from both the entry and the correction
  // menu. The apparatus does not: F8 sends ApparatusData, Alt-F8 sends CorrectApparatus.
  std::vector<tui::Submenu> submenus = {
      {Cp866("Файл"),
       0,
       {item("Открыть", "F3", F3, PlanCmd::OpenData),
        item("Сохранить как...", "F2", F2, PlanCmd::SaveData),
        item("Просмотр результатов", "F4", F4, PlanCmd::ViewResults),
        item("Печать+редактирование", "F5", F5, PlanCmd::PrintEdit), tui::MenuItem::Separator(),
        item("Выход", "Alt-X", tui::Key::AltX, tui::Cmd::Quit)}},
      {Cp866("Ввод данных"),
       0,
       {item("Общие сведения", "F6", F6, PlanCmd::GeneralInfo),
        item("Данные по продуктам", "F7", F7, PlanCmd::ProductData),
        item("Данные по аппаратам", "F8", F8, PlanCmd::ApparatusData),
        item("Календарь плана", "", 0, PlanCmd::PlanCalendar),
        item("Длительность ремонтов", "", 0, PlanCmd::RepairDurations)}},
      {Cp866("Правка"),
       0,
       {item("Общие сведения", "Alt-F6", AltF6, PlanCmd::GeneralInfo),
        item("Данные по продуктам", "Alt-F7", AltF7, PlanCmd::ProductData),
        item("Данные по аппаратам", "Alt-F8", AltF8, PlanCmd::CorrectApparatus)}},
      {Cp866("Расчет"),
       0,
       {item("Расчет ППР", "Alt-F9", AltF9, PlanCmd::RepairSchedule),
        item("Расчет календарного плана", "Alt-F5", AltF5, PlanCmd::CalendarPlan),
        item("Диаграмма плана", "F9", tui::Key::F9, PlanCmd::PlanChart)}},
      {Cp866("Помощь"), 0, {item("Помощь", "F1", F1, PlanCmd::Help)}},
  };
  return std::make_unique<tui::MenuBar>(bounds, std::move(submenus));
}

std::unique_ptr<tui::StatusLine> PlanApp::BuildStatusLine(tui::Rect bounds) {
  bounds.Y1 = bounds.Y2 - 1;
  // Only the keys that work where they are shown: the program's own in its
  // loop, in a dialog and the help over it what works there (a key without
  // a command passes on as it is, and a click on it types it), none while a
  // calculation runs.
  std::vector<tui::StatusDef> definitions = {
      {tui::Context::Desktop,
       tui::Context::Desktop,
       {{Cp866("~Alt-X~ Выход"), tui::Key::AltX, tui::Cmd::Quit},
        {Cp866("~F10~ Меню"), tui::Key::F10, tui::Cmd::Menu},
        {Cp866("~Alt-F3~ Закрыть"), tui::Key::AltF3, tui::Cmd::Close}}},
      {tui::Context::Dialog,
       tui::Context::Dialog,
       {{Cp866("~F1~ Помощь"), F1, tui::Cmd::Help},
        {Cp866("~Enter~ Ввод"), tui::Key::Enter, 0},
        {Cp866("~Esc~ Отмена"), tui::Key::Esc, 0}}},
      {tui::Context::ModalWindow,
       tui::Context::ModalWindow,
       {{Cp866("~Esc~ Закрыть"), tui::Key::Esc, 0}, {Cp866("~Ctrl-F~ Поиск"), tui::Key::CtrlF, 0}}},
      // A calculation takes Esc alone, which its window names.
      {tui::Context::Busy, tui::Context::Busy, {}}};
  auto statusLine = std::make_unique<tui::StatusLine>(bounds, std::move(definitions));
  // Gives the new line its file name at once, without waiting for the first event to refresh it.
  statusLine->SetRightText(CurrentFileText());
  return statusLine;
}

std::string PlanApp::CurrentFileText() const {
  const std::string& name = state_.DataFile.Name();
  std::string text = name.empty() ? Cp866("без имени") : name;
  if (state_.DataFile.HasUnsavedChanges(state_.Plant)) text += " *";
  return text;
}

void PlanApp::HandleEvent(tui::Event& event) {
  tui::Application::HandleEvent(event);
  // Dispatch answers whether the command was the program's, not whether it succeeded; a command it
  // does not know stays uncleared.
  if (event.Kind == tui::EventKind::Command && Dispatch(event.Cmd)) event.Clear();
  ShowCurrentFile();
  FollowPlant(GetDesktop(), state_.Plant, CurrentChartSource());
}

// The order of the tests decides: hours that match both the data file and the last repair
// calculation are reported as the file's. Hours that match neither count as typed.
ChartSource PlanApp::CurrentChartSource() const {
  const PlanState& s = state_;
  RunHoursOrigin origin = RunHoursOrigin::Typed;
  if (s.DataFile.HasRunHoursOf(s.Plant)) {
    origin = RunHoursOrigin::DataFile;
  } else if (s.RunHoursAfter && HasRunHours(s.Plant, *s.RunHoursAfter)) {
    origin = RunHoursOrigin::RepairCalculation;
  }
  return {s.DataFile.Name(), origin};
}

void PlanApp::ShowCurrentFile() {
  if (GetStatusLine() != nullptr) GetStatusLine()->SetRightText(CurrentFileText());
}

// More than a query: it may put up a question and save the plant before it answers.
bool PlanApp::CanQuit() { return SettleChanges(); }

void PlanApp::ShowHelp(const tui::View& modal) {
  // The cast gives null for a view that is not a dialog; such a view, like a dialog without a
  // topic, gets the general section on dialogs. Topics are held in code page 866, hence the
  // conversion of the constant alone.
  const auto* dialog = dynamic_cast<const tui::Dialog*>(&modal);
  const std::string topic = dialog != nullptr && !dialog->HelpTopic().empty()
                                ? dialog->HelpTopic()
                                : Cp866(HelpSection::kDialogs);
  ShowHelpSection(*this, HelpFile(), topic);
}

// Asks nothing and ends by throwing, even when the rescue file could not be written; the report
// then says so. The report is UTF-8, so the file name is converted back from code page 866. It
// stays empty when nothing was unsaved.
void PlanApp::OnEndRequest(int signal) {
  std::string report;
  if (state_.DataFile.HasUnsavedChanges(state_.Plant)) {
    const RescueResult rescue = WriteRescueFile(state_.Plant, state_.DataFile.Name());
    const std::string name = Cp866ToUtf8(rescue.Name);
    report = rescue.Error ? "batchplan: несохранённые данные не удалось записать в " + name + "\n"
                          : "batchplan: несохранённые данные записаны в " + name + "\n";
  }
  throw tui::EndRequested(signal, report);
}

bool PlanApp::SettleChanges() {
  PlanState& s = state_;
  if (!s.DataFile.HasUnsavedChanges(s.Plant)) return true;
  switch (AskToSaveChanges(*this, s.DataFile.Name())) {
    case SaveChoice::DontSave:
      return true;
    case SaveChoice::Cancel:
      return false;
    case SaveChoice::Save:
      break;
  }
  // A plant without a file name leaves the buffer as it was.
  if (!s.DataFile.Name().empty()) {
    s.FileNameBuffer =
        std::string(WithoutExtension(s.DataFile.Name(), FileKindOf(FileKind::Data).Extension));
  }
  // The result is ignored because it is true for a cancelled or failed save as well; the
  // comparison at the end tells whether the changes were really saved.
  Dispatch(PlanCmd::SaveData);
  ShowCurrentFile();  // before the request that follows the save
  return !s.DataFile.HasUnsavedChanges(s.Plant);
}

bool PlanApp::Dispatch(tui::Command command) {
  if (const std::optional<MissingStep> missing = StepMissingFor(state_.Plant, command)) {
    MessageBox(*this, Cp866("ПОРЯДОК РАБОТЫ"), missing->Line1, missing->Line2, missing->Line3,
               HelpSection::kOrderOfWork);
    // The command counts as handled although it did not run, so that the caller clears it.
    return true;
  }
  const bool ran = RunCommand(command);
  // Looked up after the run, on the plant as the dialog left it. With 3 products of which one has
  // no name, general information leads to the notice about F7.
  if (const std::optional<std::string> next =
          NextStepAfter(state_.Plant, command, !state_.DataFile.Name().empty())) {
    ShowNotice({.Text = *next, .For = kNextStepShown});
  }
  return ran;
}

bool PlanApp::RunCommand(tui::Command command) {
  PlanState& s = state_;
  // Has to come before the request, which would replace the plant. A refusal returns true: the
  // command is dealt with, and nothing is opened.
  if (command == PlanCmd::OpenData && !SettleChanges()) return true;
  // The values are matched by position, so their order here must follow the declaration of
  // FileRequestState.
  const FileRequestState requestState = {s.Plant,          s.DataFile,       s.RunHoursBefore,
                                         s.RunHoursAfter,  s.WindowCount,    s.FileNameBuffer,
                                         s.ViewedFileKind, s.RunHoursAnswer, s.WrittenResult,
                                         s.Recent,         s.Clock};
  // File commands get the first look. Those without a case below, such as SaveData or
  // RepairSchedule, are run here or not at all.
  if (RunFileCommand(*this, requestState, command)) return true;
  switch (command) {
    case PlanCmd::Help:
      OpenResultWindow(*this, s.WindowCount, HelpFile());
      return true;
    case PlanCmd::GeneralInfo:
      EditGeneralInfo(*this, s.Plant);
      return true;
    case PlanCmd::ProductData:
      EditAllProducts(*this, s.Plant, s.Plant.ProductCount);
      return true;
    case PlanCmd::ApparatusData:
      EditAllApparatus(*this, s.Plant, s.Plant.ApparatusCount);
      return true;
    case PlanCmd::CorrectApparatus:
      CorrectApparatus(*this, s.Plant, s.CorrectionName);
      return true;
    case PlanCmd::PlanCalendar:
      EditPlanCalendar(*this, s.Plant);
      return true;
    case PlanCmd::RepairDurations:
      // Works with the same CorrectionName as the correction of apparatus above.
      EditRepairDurations(*this, s.Plant, s.CorrectionName);
      return true;
    case PlanCmd::PlanChart:
      OpenPlanChart(*this, s.Plant, CurrentChartSource());
      return true;
    case PlanCmd::ViewWritten:
      OpenResultWindow(*this, s.WindowCount, s.WrittenResult);
      return true;
    default:
      // Reached by the framework's own commands, which Dispatch then reports as not taken.
      return false;
  }
}
