// An in-place write of a file that a process leaves unfinished, as a kill
// leaves it: a child process writes part of the new text over the file and
// ends without closing it. The file must have another hard link.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "files/text_file.h"

// With `release` the child is still running when the function returns, and
// ends once that descriptor is closed.
inline void WriteHalfWay(const std::string& name, int* release = nullptr) {
  int ready[2], wait[2];
  if (::pipe(ready) != 0 || ::pipe(wait) != 0) return;
  const pid_t child = ::fork();
  if (child == 0) {
    TextFileWriter file(name, TextFileWriter::Mode::ReplaceSafely);
    file.Write(std::string(2 << 20, 'y'));  // past the buffer: in the file at once
    ::close(ready[1]);
    ::close(wait[1]);
    char byte;
    if (release != nullptr) (void)!::read(wait[0], &byte, 1);
    ::_exit(0);
  }
  ::close(ready[1]);
  ::close(wait[0]);
  char byte;
  (void)!::read(ready[0], &byte, 1);
  ::close(ready[0]);
  if (release != nullptr) {
    *release = wait[1];
  } else {
    ::close(wait[1]);
    ::waitpid(child, nullptr, 0);
  }
}
