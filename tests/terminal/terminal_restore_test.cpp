/*
 * Checks that a terminal in raw mode gets its old mode and a reset text back however the process
 * using it ends. For each way out a forked child switches a pseudo-terminal to raw mode, arms
 * TerminalRestore and leaves, while the parent waits and then examines the exit status, the output
 * and the mode. The parent keeps both ends open throughout, so the state the child left can still
 * be read.
 */
#include "terminal/terminal_restore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <string>

namespace tui {
namespace {

// Comparing the whole output with this marker also proves that it was written once. It has no
// newline, which output processing could alter.
constexpr char kReset[] = "<reset>";

// A pseudo-terminal whose far side a child process takes into raw mode,
// arms the restore for and then leaves in some way.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    // Output reads until nothing is left. With the slave still open in this process, a blocking
    // read would wait forever.
    fcntl(master_, F_SETFL, O_NONBLOCK);
  }
  ~PseudoTerminal() {
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
  }
  bool IsOpen() const { return slave_ >= 0; }
  int Slave() const { return slave_; }

  std::string Output() const {
    std::string out;
    char buffer[256];
    ssize_t count;
    while ((count = read(master_, buffer, sizeof buffer)) > 0)
      out.append(buffer, static_cast<std::size_t>(count));
    return out;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
};

// A real fault differs from raise: if a handler merely returned, the same store would fault again.
// The volatile access keeps the compiler from removing it.
void FaultOnAPage() {
  void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  *static_cast<volatile int*>(page) = 1;
}

struct WayOut {
  const char* Name;
  void (*Before)();  // before the restore is armed
  void (*Leave)();
  int Signal;  // the signal that ends the child, or 0
  int Status;  // its exit status otherwise
  bool Restored;
};

const WayOut kWaysOut[] = {
    {"exit", [] {}, [] { std::exit(3); }, 0, 3, true},
    {"std::terminate", [] {}, [] { std::terminate(); }, SIGABRT, 0, true},
    {"abort", [] {}, [] { std::abort(); }, SIGABRT, 0, true},
    {"SIGINT", [] {}, [] { raise(SIGINT); }, SIGINT, 0, true},
    {"SIGTERM", [] {}, [] { raise(SIGTERM); }, SIGTERM, 0, true},
    {"SIGHUP", [] {}, [] { raise(SIGHUP); }, SIGHUP, 0, true},
    {"SIGQUIT", [] {}, [] { raise(SIGQUIT); }, SIGQUIT, 0, true},
    {"sent SIGSEGV", [] {}, [] { raise(SIGSEGV); }, SIGSEGV, 0, true},
    {"fault", [] {}, FaultOnAPage, SIGSEGV, 0, true},
    // An ignored hang-up (nohup) stays ignored: the program goes on.
    {"ignored SIGHUP", [] { signal(SIGHUP, SIG_IGN); }, [] { raise(SIGHUP); }, 0, 99, false},
    // Once the program has given the terminal back there is nothing to do.
    {"disarmed", [] {},
     [] {
       TerminalRestore::Disarm();
       raise(SIGTERM);
     },
     SIGTERM, 0, false},
};

// Meaningful only in the parent, where Arm is never called: any handler found here was installed
// by something else.
bool SanitizerHandlesFaults() {
  struct sigaction current;
  sigaction(SIGSEGV, nullptr, &current);
  return current.sa_handler != SIG_DFL;
}

TEST(TerminalRestoreTest, EveryWayOutRestoresTheTerminalOnce) {
  for (const WayOut& way : kWaysOut) {
    if (way.Signal == SIGSEGV && SanitizerHandlesFaults()) continue;  // its report comes first
    SCOPED_TRACE(way.Name);
    PseudoTerminal terminal;
    ASSERT_TRUE(terminal.IsOpen());
    termios shellMode;
    ASSERT_EQ(tcgetattr(terminal.Slave(), &shellMode), 0);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      termios raw = shellMode;
      cfmakeraw(&raw);
      tcsetattr(terminal.Slave(), TCSANOW, &raw);
      // Must run before Arm, so that the hang-up is already ignored when the restore is set up.
      way.Before();
      TerminalRestore::Arm(terminal.Slave(), shellMode, kReset);
      way.Leave();
      // Reached only if Leave returns. _exit skips the exit handlers, so the mode stays raw, as
      // the ignored hang-up case expects.
      _exit(99);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (way.Signal != 0) {
      // The child must die of the signal itself; an ordinary exit with a code such as 128 + 15
      // would not do.
      ASSERT_TRUE(WIFSIGNALED(status));
      EXPECT_EQ(WTERMSIG(status), way.Signal);
    } else {
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), way.Status);
    }

    termios after;
    ASSERT_EQ(tcgetattr(terminal.Slave(), &after), 0);
    const std::string output = terminal.Output();
    if (way.Restored) {
      EXPECT_EQ(output, kReset);
      EXPECT_EQ(after.c_lflag, shellMode.c_lflag);
      EXPECT_EQ(after.c_iflag, shellMode.c_iflag);
    } else {
      EXPECT_EQ(output, "");
      EXPECT_EQ(after.c_lflag & ICANON, 0u);
    }
  }
}

}  // namespace
}  // namespace tui
