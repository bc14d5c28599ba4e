// The program in a real terminal, and the steps of it that several tests
// take, each waiting for the screen it leads to. Call the steps in
// ASSERT_NO_FATAL_FAILURE.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/terminal_session.h"

// The program of this build started by the shell in a real terminal in
// `folder`, with `environment` ("NAME=value ...") set for it alone; when it
// ends, the shell shows "exit=" and its status and stays, so that the screen
// can still be read.
class ProgramTerminal : public TerminalSession {
 public:
  explicit ProgramTerminal(const std::filesystem::path& folder, const std::string& environment = "")
      : TerminalSession((environment.empty() ? "" : "env " + environment + " ") +
                            Quoted(BATCHPLAN_BINARY_DIR "/src/batchplan") +
                            "; echo exit=$?; sleep 600",
                        folder) {}

  // Waits for the status line: the program reads keys.
  bool Started() { return WaitFor("Alt-X"); }
  // Waits for the shell's line after the program ended with `status`.
  bool EndedWith(int status) { return WaitFor("exit=" + std::to_string(status)); }
};

// F3 and `name` typed into the data file request.
inline void OpenDataFile(TerminalSession& terminal, const std::string& name) {
  terminal.Keys("F3");
  ASSERT_TRUE(terminal.WaitFor("Введите имя существующего файла данных")) << terminal.Screen();
  terminal.Text(name);
  terminal.Keys("Enter");
}

// Alt-F9 into the name typed last: the repair calculation starts.
inline void StartRepairSchedule(TerminalSession& terminal) {
  terminal.Keys("M-F9");
  ASSERT_TRUE(terminal.WaitFor("расчета ППР")) << terminal.Screen();
  terminal.Keys("Enter");
}

// Alt-F9 into the name typed last, and Y: the advanced running hours kept.
inline void KeepRepairSchedule(TerminalSession& terminal) {
  ASSERT_NO_FATAL_FAILURE(StartRepairSchedule(terminal));
  ASSERT_TRUE(terminal.WaitFor("НАРАБОТКА АППАРАТОВ")) << terminal.Screen();
  terminal.Text("Y");
  terminal.Keys("Enter");
}

// F4 with `name` typed, shown as the repair report in a new window: the
// type dialog, which opens on the kind chosen last, moved `down` rows.
inline void ViewRepairReport(TerminalSession& terminal, const std::string& name, int down) {
  terminal.Keys("F4");
  ASSERT_TRUE(terminal.WaitFor("Введите имя файла результатов")) << terminal.Screen();
  terminal.Text(name);
  terminal.Keys("Enter");
  ASSERT_TRUE(terminal.WaitFor("ТИП ФАЙЛА")) << terminal.Screen();
  for (int row = 0; row < down; ++row) terminal.Keys("Down");
  terminal.Keys("Enter");
}

// Right after the repair calculation: the status line names the report,
// and F4 opens it at once in a new window.
inline void ShowRepairReport(TerminalSession& terminal) {
  ASSERT_TRUE(terminal.WaitFor(".rez записан: F4 - открыть")) << terminal.Screen();
  terminal.Keys("F4");
}
