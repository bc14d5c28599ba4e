// Starting an outside program and waiting for its end, without a shell, so
// that its argument reaches it intact whatever blanks or shell characters
// it holds.
#pragma once

#include <string>

// Starts `program` (a path used as written, relative to the current folder
// unless absolute; the search path is not used) with `argument` as its one
// argument and a copy of this program's environment, and waits until it
// ends. Interrupt and quit keys typed meanwhile go to it alone; the SIGHUP
// and SIGTERM that the program catches go to it too (WaitedChild). False
// when it could not be started.
bool StartAndWait(const std::string& program, const std::string& argument);
