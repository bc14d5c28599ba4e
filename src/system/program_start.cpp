#include "system/program_start.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

#include "system/waited_child.h"

extern char** environ;

namespace {

// Ignores the terminal's interrupt and quit signals for as long as it lives,
// as a shell does while it waits for a program in the foreground.
class IgnoredTerminalSignals {
 public:
  IgnoredTerminalSignals() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &oldInterrupt_);
    sigaction(SIGQUIT, &ignore, &oldQuit_);
  }
  ~IgnoredTerminalSignals() {
    sigaction(SIGINT, &oldInterrupt_, nullptr);
    sigaction(SIGQUIT, &oldQuit_, nullptr);
  }
  IgnoredTerminalSignals(const IgnoredTerminalSignals&) = delete;
  IgnoredTerminalSignals& operator=(const IgnoredTerminalSignals&) = delete;

 private:
  struct sigaction oldInterrupt_ {};
  struct sigaction oldQuit_ {};
};

}  // namespace

bool StartAndWait(const std::string& program, const std::string& argument) {
  IgnoredTerminalSignals ignored;
  posix_spawnattr_t attributes;
  if (posix_spawnattr_init(&attributes) != 0) return false;
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGQUIT);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  char* const arguments[] = {const_cast<char*>(program.c_str()),
                             const_cast<char*>(argument.c_str()), nullptr};
  pid_t child = 0;
  const int started =
      posix_spawn(&child, program.c_str(), nullptr, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  if (started != 0) return false;

  // An end signal meanwhile ends the editor too; the program learns of it
  // once the editor is gone.
  const WaitedChild waited(child);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return true;
}
