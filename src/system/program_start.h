// Starting an outside program and waiting for its end, without a shell, so
// that its argument reaches it intact whatever blanks or shell characters
// it holds.
#pragma once

#include <string>

// Starts `program` (a path used as written, relative to the current folder
// unless absolute; the search path is not used) with `argument` as its one
// argument and a copy of this program's environment, in a process group of
// its own that holds the terminal's foreground meanwhile, and waits until
// it ends. Interrupt, quit and stop keys typed meanwhile go to it alone
// (stopped, it stops this program too); the end signals that the program
// catches go to its whole group too (WaitedChild). False when it could not
// be started.
bool StartAndWait(const std::string& program, const std::string& argument);
