#include "system/program_start.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "system/waited_child.h"

extern char** environ;

namespace {

// The terminal's foreground handed to the child's process group, as a shell
// hands it to a job, when this program holds it; taken back at the end.
// SIGTTOU is held off around each change, which a process group in the
// background makes.
class TerminalForeground {
 public:
  explicit TerminalForeground(pid_t group)
      : group_(group), owned_(isatty(STDIN_FILENO) && tcgetpgrp(STDIN_FILENO) == getpgrp()) {
    Give();
  }
  ~TerminalForeground() {
    if (owned_) Set(getpgrp());
  }
  TerminalForeground(const TerminalForeground&) = delete;
  TerminalForeground& operator=(const TerminalForeground&) = delete;

  void Give() const {
    if (owned_) Set(group_);
  }
  void TakeBack() const {
    if (owned_) Set(getpgrp());
  }

 private:
  static void Set(pid_t group) {
    sigset_t ttou, before;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    sigprocmask(SIG_BLOCK, &ttou, &before);
    tcsetpgrp(STDIN_FILENO, group);
    sigprocmask(SIG_SETMASK, &before, nullptr);
  }

  pid_t group_;
  bool owned_;
};

// Waits until the child has ended. A child that stopped on touching the
// terminal before it had it goes on; one that the user stopped (Ctrl-Z in
// the editor) stops this program too, as one job, and both go on together.
void WaitForEnd(pid_t child, const TerminalForeground& terminal) {
  int status = 0;
  while (true) {
    if (waitpid(child, &status, WUNTRACED) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (!WIFSTOPPED(status)) return;
    const int stop = WSTOPSIG(status);
    if (stop != SIGTTIN && stop != SIGTTOU) {
      terminal.TakeBack();
      raise(SIGSTOP);
    }
    terminal.Give();
    kill(-child, SIGCONT);
  }
}

}  // namespace

bool StartAndWait(const std::string& program, const std::string& argument) {
  posix_spawnattr_t attributes;
  if (posix_spawnattr_init(&attributes) != 0) return false;
  // The terminal's signals as a program started by a shell finds them, in a
  // process group of its own.
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int signal : {SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU}) sigaddset(&defaults, signal);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  char* const arguments[] = {const_cast<char*>(program.c_str()),
                             const_cast<char*>(argument.c_str()), nullptr};
  pid_t child = 0;
  const int started =
      posix_spawn(&child, program.c_str(), nullptr, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  if (started != 0) return false;

  // An end signal meanwhile ends the editor's whole group too; the program
  // learns of it once the editor is gone.
  const WaitedChild waited(child);
  const TerminalForeground terminal(child);
  WaitForEnd(child, terminal);
  return true;
}
