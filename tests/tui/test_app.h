// A small application for the scenario tests: a menu bar and a status line
// like the program's, a record of the commands that reached its own handler,
// and builders of the dialogs and windows the tests drive.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/headless_backend.h"
#include "text/cp866.h"
#include "tui/application.h"
#include "tui/input_line.h"
#include "tui/scroller.h"
#include "tui/window.h"

namespace tui_test {

using namespace tui;

inline constexpr Command kOpenData = 103, kSaveData = 106, kRepair = 108, kSuspendTerminal = 107;

class TestApp : public Application {
 public:
  using Application::Application;

  std::vector<Command> Commands;  // commands left for the program, in order

  void HandleEvent(Event& event) override {
    Application::HandleEvent(event);
    if (event.Kind != EventKind::Command) return;
    if (event.Cmd == kSuspendTerminal) {
      Suspend();
      Resume();
    }
    Commands.push_back(event.Cmd);
    event.Clear();
  }

 protected:
  std::unique_ptr<MenuBar> BuildMenuBar(Rect bounds) override {
    return std::make_unique<MenuBar>(
        bounds, std::vector<Submenu>{
                    {Cp866("Файл"),
                     0,
                     {{Cp866("Открыть"), "F3", Key::F3, kOpenData},
                      {Cp866("Сохранить как..."), "F2", Key::F2, kSaveData},
                      {Cp866("Печать+редактирование"), "F5", Key::F5, kSuspendTerminal},
                      MenuItem::Separator(),
                      {Cp866("Выход"), "Alt-X", Key::AltX, Cmd::Quit}}},
                    {Cp866("Расчет"), 0, {{Cp866("Расчет ППР"), "Alt-F9", Key::AltF9, kRepair}}},
                    {"~T~ools", 0, {{"~S~ave", "", 0, kSaveData}}},
                });
  }
  std::unique_ptr<StatusLine> BuildStatusLine(Rect bounds) override {
    return std::make_unique<StatusLine>(
        bounds, std::vector<StatusDef>{{0,
                                        0xFFFF,
                                        {{Cp866("~Alt-X~ Выход"), Key::AltX, Cmd::Quit},
                                         {Cp866("~F10~ Меню"), Key::F10, Cmd::Menu},
                                         {Cp866("~Alt-F3~ Закрыть"), Key::AltF3, Cmd::Close}}}});
  }
};

// A UTF-8 text repeated, for expected screen rows.
inline std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// The screen and the application on it, bars built.
struct Harness {
  explicit Harness(Point size = {80, 25}) : screen(size), app(screen) { app.Init(); }
  HeadlessBackend screen;
  TestApp app;
};

// A window like the result window: two scroll bars and a scroller inside
// the frame with the given limits.
struct ScrollingWindow {
  Window* window;
  Scroller* scroller;
  ScrollBar* horizontal;
  ScrollBar* vertical;
};

inline ScrollingWindow OpenScrollingWindow(Application& app, Rect bounds, Point limit,
                                           const std::string& title = "Report") {
  auto window = std::make_unique<Window>(bounds, title, 0);
  ScrollBar* vertical = window->StandardScrollBar(Orientation::Vertical, true);
  ScrollBar* horizontal = window->StandardScrollBar(Orientation::Horizontal, true);
  auto scroller = std::make_unique<Scroller>(window->Extent().Grown(-1, -1), horizontal, vertical);
  scroller->SetGrowMode(Grow::HiX | Grow::HiY);
  scroller->SetOption(Option::Framed, true);
  scroller->SetLimit(limit.X, limit.Y);
  Scroller* view = window->Insert(std::move(scroller));
  Window* shown = app.GetDesktop().Insert(std::move(window));
  return {shown, view, horizontal, vertical};
}

}  // namespace tui_test
