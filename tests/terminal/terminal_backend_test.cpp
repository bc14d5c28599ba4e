// The terminal back end's ways of refusing and ending, seen from outside: the
// demo program on a pseudo-terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

const char* const kDemo = BATCHPLAN_BINARY_DIR "/src/tui_demo/tui_demo";

std::string ReadAll(int fd) {
  std::string out;
  char buffer[4096];
  pollfd ready{fd, POLLIN, 0};
  while (poll(&ready, 1, 200) > 0) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count <= 0) break;
    out.append(buffer, static_cast<std::size_t>(count));
  }
  return out;
}

// The demo with the far side of a pseudo-terminal as its terminal (or
// /dev/null as its input) and a pipe as its standard error.
struct DemoRun {
  int Master = -1;
  int Errors = -1;
  pid_t Pid = -1;

  DemoRun(const char* term, bool inputFromNull, bool ignoreHangUp) {
    Master = posix_openpt(O_RDWR | O_NOCTTY);
    fcntl(Master, F_SETFD, FD_CLOEXEC);  // the demo must not hold it open
    grantpt(Master);
    unlockpt(Master);
    const std::string slaveName = ptsname(Master);
    int errorPipe[2];
    if (pipe2(errorPipe, O_CLOEXEC) != 0) return;
    Pid = fork();
    if (Pid == 0) {
      setsid();
      const int slave = open(slaveName.c_str(), O_RDWR);
      dup2(inputFromNull ? open("/dev/null", O_RDONLY) : slave, 0);
      dup2(slave, 1);
      dup2(errorPipe[1], 2);
      setenv("TERM", term, 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      if (ignoreHangUp) signal(SIGHUP, SIG_IGN);
      execl(kDemo, kDemo, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(errorPipe[1]);
    Errors = errorPipe[0];
  }
  ~DemoRun() {
    if (Pid > 0 && waitpid(Pid, nullptr, WNOHANG) == 0) {
      kill(Pid, SIGKILL);
      waitpid(Pid, nullptr, 0);
    }
    if (Master >= 0) close(Master);
    if (Errors >= 0) close(Errors);
  }

  // The exit status, or -1 if it has not ended within a few seconds.
  int Wait() {
    for (int tries = 0; tries < 100; ++tries) {
      int status = 0;
      if (waitpid(Pid, &status, WNOHANG) == Pid) {
        Pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }
};

TEST(TerminalBackendTest, RefusesWithAMessageAndLeavesTheScreenAlone) {
  struct Case {
    const char* Term;
    bool InputFromNull;
    const char* Message;  // all of standard error
  };
  const Case cases[] = {
      {"no-such-terminal", false, "tui_demo: неизвестный вид терминала; задайте TERM\n"},
      {"", false, "tui_demo: неизвестный вид терминала; задайте TERM\n"},
      {"dumb", false,
       "tui_demo: терминал (TERM=dumb) не может перемещать курсор; нужен полноэкранный "
       "терминал\n"},
      {"xterm-256color", true, "tui_demo: стандартный ввод и вывод должны быть терминалом\n"},
  };
  for (const Case& c : cases) {
    DemoRun demo(c.Term, c.InputFromNull, false);
    ASSERT_GT(demo.Pid, 0);
    EXPECT_EQ(demo.Wait(), 1) << c.Term;
    EXPECT_EQ(ReadAll(demo.Errors), c.Message) << c.Term;
    EXPECT_EQ(ReadAll(demo.Master), "") << c.Term;
  }
}

// With hang-ups ignored (nohup), a terminal that goes away still ends the
// program instead of leaving it spinning on a dead terminal.
TEST(TerminalBackendTest, EndsWhenTheTerminalIsGone) {
  DemoRun demo("xterm-256color", false, true);
  ASSERT_GT(demo.Pid, 0);
  ASSERT_FALSE(ReadAll(demo.Master).empty());  // the first frame
  close(demo.Master);
  demo.Master = -1;
  EXPECT_EQ(demo.Wait(), 128 + SIGHUP);
}

}  // namespace
