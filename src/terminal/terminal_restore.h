// Puts the terminal back the way the program found it on every way out:
// a normal end (also through exit() from deep inside), SIGINT, SIGTERM,
// SIGHUP, SIGQUIT, a fatal error (std::terminate, abort, a crash). The
// signal path is async-signal-safe: it writes prepared bytes and sets the
// saved terminal mode, then lets the signal take its old course.
#pragma once

#include <termios.h>

#include <string_view>

namespace tui::TerminalRestore {

// From now on restore `fd` to `shellMode` and write `resetBytes` (what
// switches off the modes the program switched on) on any way out. The
// handlers are installed on the first call, for signals whose handling is
// still the default one (an ignored SIGHUP stays ignored, a sanitizer's
// crash handler stays in place).
void Arm(int fd, const termios& shellMode, std::string_view resetBytes);
// Nothing to restore any more: the program gave the terminal back itself.
void Disarm();
// Restores now, once, if armed.
void RestoreNow();

}  // namespace tui::TerminalRestore
