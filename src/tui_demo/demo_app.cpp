/*
 * Sets up a desktop with a log window and answers the demo's own commands. The constructor puts
 * the log in place, and the two Build methods supply the menu and status line, whose items carry
 * the commands that HandleEvent receives. HandleEvent lets the base class go first, then logs what
 * is left or runs one of the demo's actions. All log output goes through LogLine, which looks for
 * the log window anew each time because the user may have closed it.
 */
#include "tui_demo/demo_app.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "text/cp866.h"
#include "tui/button.h"
#include "tui/input_line.h"
#include "tui/label.h"

namespace {

using namespace tui;

constexpr Command kCmNewWindow = 201, kCmDialog = 202, kCmExternal = 203;

// A key with a character form is shown as that character, any other as its code in hex, padded to
// at least four digits: 0x1B would read 001B.
std::string KeyLine(KeyCode key) {
  if (auto character = CharOfKey(key)) return Cp866("Символ ") + static_cast<char>(*character);
  char code[8];
  std::snprintf(code, sizeof code, "%04X", key);
  return Cp866("Клавиша ") + code;
}

std::string MouseLine(const MouseEvent& mouse) {
  char where[32];
  std::snprintf(where, sizeof where, "%d,%d", mouse.Where.X, mouse.Where.Y);
  return Cp866("Мышь ") + where;
}

}  // namespace

// The desktop owns the window and the window owns the log, so both members are plain pointers that
// do not keep their targets alive. The log's rectangle leaves one cell free on each side of the 48
// by 13 window for the frame. This window takes number 1, which is why windowCount_ starts at 1.
DemoApp::DemoApp(Backend& backend) : Application(backend) {
  auto window = std::make_unique<Window>(Rect{2, 1, 50, 14}, Cp866("Журнал"), 1);
  log_ = window->Insert(std::make_unique<EventLog>(Rect{1, 1, 47, 12}));
  logWindow_ = GetDesktop().Insert(std::move(window));
}

std::unique_ptr<MenuBar> DemoApp::BuildMenuBar(Rect bounds) {
  return std::make_unique<MenuBar>(
      bounds, std::vector<Submenu>{
                  {Cp866("Файл"),
                   0,
                   {{Cp866("Новое окно"), "F3", Key::F3, kCmNewWindow},
                    {Cp866("Диалог..."), "F2", Key::F2, kCmDialog},
                    {Cp866("Внешняя программа"), "F4", Key::F4, kCmExternal},
                    MenuItem::Separator(),
                    {Cp866("Выход"), "Alt-X", Key::AltX, Cmd::Quit}}},
                  {Cp866("Окно"), 0, {{Cp866("Закрыть"), "Alt-F3", Key::AltF3, Cmd::Close}}},
              });
}

std::unique_ptr<StatusLine> DemoApp::BuildStatusLine(Rect bounds) {
  return std::make_unique<StatusLine>(
      bounds, std::vector<StatusDef>{{0,
                                      0xFFFF,
                                      {{Cp866("~Alt-X~ Выход"), Key::AltX, Cmd::Quit},
                                       {Cp866("~F10~ Меню"), Key::F10, Cmd::Menu},
                                       {Cp866("~Alt-F3~ Закрыть"), Key::AltF3, Cmd::Close}}}});
}

// A key is logged but not cleared, while a mouse press and the demo's own commands are cleared
// once handled.
void DemoApp::HandleEvent(Event& event) {
  Application::HandleEvent(event);
  if (event.Kind == EventKind::Key) {
    // Logged, not used: an Esc still arms the route to F1..F10.
    LogLine(KeyLine(event.Key));
  } else if (event.Kind == EventKind::Mouse && event.Mouse.Action == MouseAction::Press) {
    LogLine(MouseLine(event.Mouse));
    event.Clear();
  } else if (event.Kind == EventKind::Command && event.Cmd == kCmNewWindow) {
    OpenWindow();
    event.Clear();
  } else if (event.Kind == EventKind::Command && event.Cmd == kCmDialog) {
    RunDialog();
    event.Clear();
  } else if (event.Kind == EventKind::Command && event.Cmd == kCmExternal) {
    RunExternalProgram();
    event.Clear();
  }
}

void DemoApp::OpenWindow() {
  ++windowCount_;
  // Each window is placed two columns right and one row below the one before, and every eighth
  // starts again at the corner. Window 2 gets {24, 4, 54, 12}, window 8 gets shift 0 and {20, 2,
  // 50, 10}.
  const int shift = windowCount_ % 8;
  GetDesktop().Insert(
      std::make_unique<Window>(Rect{20 + 2 * shift, 2 + shift, 50 + 2 * shift, 10 + shift},
                               Cp866("Окно ") + std::to_string(windowCount_), windowCount_));
}

void DemoApp::RunDialog() {
  auto dialog = std::make_unique<Dialog>(Rect{15, 4, 55, 13}, Cp866("Ввод"));
  auto* input = dialog->Insert(std::make_unique<InputLine>(Rect{3, 3, 37, 4}, 30));
  dialog->Insert(std::make_unique<Label>(Rect{2, 2, 20, 3}, Cp866("~Т~екст"), input));
  dialog->Insert(std::make_unique<Button>(Rect{6, 5, 18, 7}, "~O~K", Cmd::Ok, true));
  dialog->Insert(std::make_unique<Button>(Rect{22, 5, 34, 7}, Cp866("Отмена"), Cmd::Cancel, false));
  // One entry for the one input line, empty at the start. The dialog is given away to ExecView, so
  // the typed text is read from this record and not through `input`.
  TransferData record{std::string()};
  if (ExecView(std::move(dialog), &record) == Cmd::Ok) {
    LogLine(Cp866("Введено: ") + std::get<std::string>(record[0]));
  }
}

// Hands the terminal to a program that waits for Enter, as the planning
// program hands it to the editor.
void DemoApp::RunExternalProgram() {
  // The terminal must be released before the child program starts and taken back before anything
  // is logged.
  Suspend();
  const int status = std::system("echo 'external program, Enter ends it'; read line");
  Resume();
  // The value is logged as std::system returns it, not as an exit code: on POSIX an exit code of 1
  // appears as 256.
  LogLine(Cp866("Программа: ") + std::to_string(status));
}

// The saved window pointer is only compared with the desktop's children, not followed, since it
// may point to a window already destroyed. log_ lives inside that window, so it is handed out only
// while the window is found.
EventLog* DemoApp::Log() {
  const auto& windows = GetDesktop().Children();
  const bool open = std::any_of(windows.begin(), windows.end(),
                                [this](const auto& window) { return window.get() == logWindow_; });
  return open ? log_ : nullptr;
}

void DemoApp::LogLine(const std::string& line) {
  if (EventLog* log = Log()) log->Add(line);
}
