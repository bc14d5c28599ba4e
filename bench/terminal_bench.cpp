// What the program costs on a real terminal: the demo program on the
// windowing layer, driven through a pseudo-terminal (80x25,
// TERM=xterm-256color), side by side with `dialog --inputbox` as a peer and
// a bare echo (`stty raw -echo; cat`) as the floor. For typing one character
// into an input line it reports the bytes written to the terminal, the time
// from the key to the last byte of the answer and the CPU time per key; for
// the first full frame its bytes and time. The programs take turns key by
// key, so that the floor is measured under the same load as the others.
//
//   terminal_bench [keys]      (default 300 typed characters per program)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// A program on the far side of a pseudo-terminal.
class TerminalSession {
 public:
  explicit TerminalSession(const std::vector<std::string>& command) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    const std::string slaveName = ptsname(master_);
    started_ = Clock::now();
    pid_ = fork();
    if (pid_ == 0) {
      setsid();
      const int slave = open(slaveName.c_str(), O_RDWR);
      winsize size{};
      size.ws_row = 25;
      size.ws_col = 80;
      ioctl(slave, TIOCSWINSZ, &size);
      dup2(slave, 0);
      dup2(slave, 1);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 2);
      setenv("TERM", "xterm-256color", 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      std::vector<char*> argv;
      for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
      argv.push_back(nullptr);
      execvp(argv[0], argv.data());
      _exit(127);
    }
  }
  ~TerminalSession() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  bool IsRunning() const { return pid_ > 0; }
  Clock::time_point Started() const { return started_; }

  void Send(std::string_view bytes) {
    [[maybe_unused]] auto written = write(master_, bytes.data(), bytes.size());
  }

  // Reads until nothing more comes for `quiet`: the bytes and when the last
  // of them arrived.
  struct Answer {
    std::size_t Bytes = 0;
    Clock::time_point LastByte;
  };
  Answer ReadUntilQuiet(std::chrono::milliseconds quiet) {
    Answer answer{0, Clock::now()};
    char buffer[65536];
    pollfd fd{master_, POLLIN, 0};
    while (poll(&fd, 1, static_cast<int>(quiet.count())) > 0) {
      const ssize_t count = read(master_, buffer, sizeof buffer);
      if (count <= 0) break;
      answer.Bytes += static_cast<std::size_t>(count);
      answer.LastByte = Clock::now();
    }
    return answer;
  }

  // Time the program has been on a CPU, from the scheduler's statistics.
  std::optional<double> CpuMilliseconds() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/schedstat");
    double nanoseconds = 0;
    if (!(stat >> nanoseconds)) return std::nullopt;
    return nanoseconds / 1e6;
  }

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  Clock::time_point started_;
};

struct Figures {
  std::string Name;
  std::size_t FrameBytes = 0;
  double FrameMs = 0;
  double BytesPerKey = 0;
  double MedianMs = 0;
  double P90Ms = 0;
  std::optional<double> CpuPerKeyMs;
};

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// One program under measurement: its session, the figures so far, and the
// raw samples of its typed keys.
struct Subject {
  Subject(std::string name, const std::vector<std::string>& command) : Session(command) {
    Result.Name = std::move(name);
  }
  TerminalSession Session;
  Figures Result;
  std::vector<double> Latencies;
  std::size_t TypedBytes = 0;
  std::optional<double> CpuBefore;
};

// Takes the first frame, then sends `open` to reach the input line.
void Start(Subject& subject, std::string_view open) {
  const auto frame = subject.Session.ReadUntilQuiet(std::chrono::milliseconds(300));
  subject.Result.FrameBytes = frame.Bytes;
  subject.Result.FrameMs =
      frame.Bytes > 0 ? Milliseconds(frame.LastByte - subject.Session.Started()) : 0;
  if (!open.empty()) {
    subject.Session.Send(open);
    subject.Session.ReadUntilQuiet(std::chrono::milliseconds(300));
  }
}

// Types a character and rubs it out; the typed character's answer counts
// when `counted`.
void TypeKey(Subject& subject, bool counted) {
  constexpr auto kQuiet = std::chrono::milliseconds(10);
  const auto sent = Clock::now();
  subject.Session.Send("a");
  const auto answer = subject.Session.ReadUntilQuiet(kQuiet);
  if (counted) {
    subject.TypedBytes += answer.Bytes;
    subject.Latencies.push_back(answer.Bytes > 0 ? Milliseconds(answer.LastByte - sent) : 0);
  }
  subject.Session.Send("\x7f");
  subject.Session.ReadUntilQuiet(kQuiet);
}

// Types `keys` characters into every subject in turn, key by key, so that
// a change in the machine's load falls on all of them alike.
void MeasureTyping(std::vector<Subject*>& subjects, int keys) {
  constexpr int kWarmUp = 10;
  for (int i = 0; i < kWarmUp + keys; ++i) {
    for (Subject* subject : subjects) {
      if (i == kWarmUp) subject->CpuBefore = subject->Session.CpuMilliseconds();
      TypeKey(*subject, i >= kWarmUp);
    }
  }
  for (Subject* subject : subjects) {
    Figures& figures = subject->Result;
    const auto cpuAfter = subject->Session.CpuMilliseconds();
    figures.BytesPerKey = static_cast<double>(subject->TypedBytes) / keys;
    figures.MedianMs = Percentile(subject->Latencies, 0.5);
    figures.P90Ms = Percentile(subject->Latencies, 0.9);
    if (subject->CpuBefore && cpuAfter) {
      figures.CpuPerKeyMs = (*cpuAfter - *subject->CpuBefore) / (2.0 * keys);
    }
  }
}

bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

void Print(const Figures& f, const Figures& floor) {
  char cpu[16] = "n/a";
  if (f.CpuPerKeyMs) std::snprintf(cpu, sizeof cpu, "%.3f", *f.CpuPerKeyMs);
  std::printf("%-30s %9.1f %11.3f %+10.3f %9.3f %9s %11zu %10.1f\n", f.Name.c_str(), f.BytesPerKey,
              f.MedianMs, f.MedianMs - floor.MedianMs, f.P90Ms, cpu, f.FrameBytes, f.FrameMs);
}

}  // namespace

int main(int argc, char** argv) {
  const int keys = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
  std::printf("Typing one character into an input line, 80x25, TERM=xterm-256color, %d keys\n\n",
              keys);
  std::printf("%-30s %9s %11s %10s %9s %9s %11s %10s\n", "", "bytes/key", "median ms", "over floor",
              "p90 ms", "cpu/key", "frame bytes", "frame ms");
  Subject floor("echo floor (stty raw; cat)", {"sh", "-c", "stty raw -echo; exec cat"});
  if (!floor.Session.IsRunning()) {
    std::printf("cannot open a pseudo-terminal\n");
    return 1;
  }
  Start(floor, "");
  std::vector<Subject*> subjects{&floor};
  // F2 opens the demo's dialog with its input line.
  Subject demo("tui_demo", {BATCHPLAN_TUI_DEMO});
  if (demo.Session.IsRunning()) {
    Start(demo, "\x1bOQ");
    subjects.push_back(&demo);
  }
  const bool peerInstalled = OnPath("dialog");
  std::optional<Subject> peer;
  if (peerInstalled) {
    peer.emplace("dialog --inputbox",
                 std::vector<std::string>{"dialog", "--inputbox", "Text", "10", "40"});
    if (peer->Session.IsRunning()) {
      Start(*peer, "");
      subjects.push_back(&*peer);
    }
  }
  MeasureTyping(subjects, keys);
  for (const Subject* subject : subjects) Print(subject->Result, floor.Result);
  if (!peerInstalled) {
    std::printf("%-30s skipped: the dialog program is not installed\n", "dialog --inputbox");
  }
  std::printf(
      "\nTargets: bytes/key no more than dialog's, at most 0.1 ms over the floor,\n"
      "cpu/key under 0.2 ms, first frame under 8192 bytes.\n");
  return 0;
}
