// What the program costs on a real terminal, driven through a
// pseudo-terminal (80x25), side by side with `dialog --inputbox` and
// `whiptail --inputbox` as peers (skipped when not installed) and a bare
// echo (`stty raw -echo; cat`) as the floor:
//
// - typing one character into an input line (TERM=xterm-256color): bytes
//   written to the terminal, write(2) calls, the time from the key to the
//   last byte of the answer, CPU time per key;
// - other editing keys (Backspace, Home, End, typing past the visible
//   width): bytes per key;
// - the first full frame for TERM=xterm-256color, screen-256color, linux;
// - closing a result window, and the CPU per key with 24 result windows
//   open against none (the program only).
//
// Each figure is taken in several runs and shown as the median and the
// range (lowest..highest) of the runs. Within a run the programs take
// turns key by key, so that a change in the machine's load falls on all of
// them alike.
//
//   terminal_bench [runs [keys [program]]]
//
// (default 5 runs of 100 typed keys); `program`, another build of
// batchplan, is measured beside this one in the same runs.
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
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// A program on the far side of a pseudo-terminal.
class TerminalSession {
 public:
  TerminalSession(const std::vector<std::string>& command, const std::string& term,
                  const std::string& folder) {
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
      if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(126);
      setenv("TERM", term.c_str(), 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      unsetenv("COLORTERM");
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
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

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
    std::string Text;
  };
  Answer ReadUntilQuiet(std::chrono::milliseconds quiet) {
    Answer answer{0, Clock::now(), {}};
    char buffer[65536];
    pollfd fd{master_, POLLIN, 0};
    while (poll(&fd, 1, static_cast<int>(quiet.count())) > 0) {
      const ssize_t count = read(master_, buffer, sizeof buffer);
      if (count <= 0) break;
      answer.Bytes += static_cast<std::size_t>(count);
      answer.Text.append(buffer, static_cast<std::size_t>(count));
      answer.LastByte = Clock::now();
    }
    return answer;
  }

  // Sends keys and reads the answer.
  Answer Exchange(std::string_view keys, std::chrono::milliseconds quiet) {
    Send(keys);
    return ReadUntilQuiet(quiet);
  }

  // Time the program has been on a CPU, from the scheduler's statistics.
  std::optional<double> CpuMilliseconds() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/schedstat");
    double nanoseconds = 0;
    if (!(stat >> nanoseconds)) return std::nullopt;
    return nanoseconds / 1e6;
  }
  // The write system calls the program made so far.
  std::optional<double> Writes() const {
    std::ifstream io("/proc/" + std::to_string(pid_) + "/io");
    std::string name;
    double value = 0;
    while (io >> name >> value) {
      if (name == "syscw:") return value;
    }
    return std::nullopt;
  }

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  Clock::time_point started_;
};

constexpr auto kSettle = std::chrono::milliseconds(300);
constexpr auto kQuiet = std::chrono::milliseconds(10);

// Keys as xterm sends them in application mode.
constexpr std::string_view kF2 = "\x1bOQ", kF4 = "\x1bOS", kAltF3 = "\x1b[1;3R", kHome = "\x1bOH",
                           kEnd = "\x1bOF", kDown = "\x1bOB", kBackspace = "\x7f";

// How to start a program and reach its input line.
struct Program {
  std::string Name;
  std::vector<std::string> Command;
  std::string Folder;
  std::string OpenInput;  // keys that open the input line
  bool Ours = false;
};

// The figures of one program in one run.
using Figures = std::map<std::string, double>;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// One program in one run: its session on xterm-256color and the samples.
struct Subject {
  Subject(const Program& program)
      : Of(program), Session(program.Command, "xterm-256color", program.Folder) {}
  const Program& Of;
  TerminalSession Session;
  Figures Result;
  std::vector<double> Latencies;
  double TypedBytes = 0;
  std::optional<double> CpuBefore, WritesBefore;
};

void TypeKey(Subject& subject, bool counted) {
  const auto sent = Clock::now();
  const auto answer = subject.Session.Exchange("a", kQuiet);
  if (counted) {
    subject.TypedBytes += static_cast<double>(answer.Bytes);
    subject.Latencies.push_back(answer.Bytes > 0 ? Milliseconds(answer.LastByte - sent) : 0);
  }
  subject.Session.Exchange(kBackspace, kQuiet);
}

// Types `keys` characters into every subject in turn, key by key.
void MeasureTyping(std::vector<Subject*>& subjects, int keys, const std::string& prefix) {
  constexpr int kWarmUp = 10;
  for (int i = 0; i < kWarmUp + keys; ++i) {
    for (Subject* subject : subjects) {
      if (i == kWarmUp) {
        subject->CpuBefore = subject->Session.CpuMilliseconds();
        subject->WritesBefore = subject->Session.Writes();
      }
      TypeKey(*subject, i >= kWarmUp);
    }
  }
  for (Subject* subject : subjects) {
    Figures& f = subject->Result;
    f[prefix + "bytes/key"] = subject->TypedBytes / keys;
    f[prefix + "median ms"] = Median(subject->Latencies);
    const auto cpuAfter = subject->Session.CpuMilliseconds();
    if (subject->CpuBefore && cpuAfter) {
      f[prefix + "cpu ms/key"] = (*cpuAfter - *subject->CpuBefore) / (2.0 * keys);
    }
    const auto writesAfter = subject->Session.Writes();
    if (subject->WritesBefore && writesAfter) {
      f[prefix + "writes/frame"] = (*writesAfter - *subject->WritesBefore) / (2.0 * keys);
    }
  }
}

// Bytes for editing keys other than typing, in an input line holding "abc".
void MeasureEditing(Subject& subject) {
  TerminalSession& s = subject.Session;
  s.Exchange("abc", kSettle);
  subject.Result["Home bytes"] = static_cast<double>(s.Exchange(kHome, kSettle).Bytes);
  subject.Result["End bytes"] = static_cast<double>(s.Exchange(kEnd, kSettle).Bytes);
  subject.Result["Backspace bytes"] = static_cast<double>(s.Exchange(kBackspace, kSettle).Bytes);
  // Past the visible width every program scrolls the text.
  for (int i = 0; i < 80; ++i) s.Exchange(std::string(1, static_cast<char>('a' + i % 26)), kQuiet);
  subject.Result["past width bytes"] = static_cast<double>(s.Exchange("z", kSettle).Bytes);
}

// The first frame's bytes for a terminal type.
double FirstFrame(const Program& program, const std::string& term) {
  TerminalSession session(program.Command, term, program.Folder);
  return static_cast<double>(session.ReadUntilQuiet(kSettle).Bytes);
}

// Opens a result window of the program: F4, the file name, the file type.
void OpenResultWindow(TerminalSession& s) {
  s.Exchange(kF4, kSettle);
  s.Exchange("sample\r", kSettle);
  s.Exchange(kDown, kSettle);
  s.Exchange("\r", kSettle);
}

// The program's figures that need result windows: closing one, and typing
// with 24 open against none.
void MeasureWindows(const Program& program, int keys, Figures& result) {
  {
    TerminalSession s(program.Command, "xterm-256color", program.Folder);
    s.ReadUntilQuiet(kSettle);
    OpenResultWindow(s);
    result["close window bytes"] = static_cast<double>(s.Exchange(kAltF3, kSettle).Bytes);
  }
  // The two take turns key by key, like the programs of a run.
  Subject none(program), many(program);
  for (Subject* subject : {&none, &many}) subject->Session.ReadUntilQuiet(kSettle);
  for (int i = 0; i < 24; ++i) OpenResultWindow(many.Session);
  std::vector<Subject*> both{&none, &many};
  for (Subject* subject : both) subject->Session.Exchange(program.OpenInput, kSettle);
  MeasureTyping(both, keys, "");
  result["cpu ms/key, 0 windows"] = none.Result["cpu ms/key"];
  result["cpu ms/key, 24 windows"] = many.Result["cpu ms/key"];
}

bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// A working folder for the program: the sample plant and its result file.
std::string MakeWorkFolder() {
  char pattern[] = "/tmp/terminal_bench.XXXXXX";
  const char* folder = mkdtemp(pattern);
  if (folder == nullptr) return "";
  const fs::path work(folder);
  fs::copy(fs::path(BATCHPLAN_SOURCE_DIR) / "examples/plant", work,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  fs::copy_file(fs::path(BATCHPLAN_SOURCE_DIR) / "tests/fixtures/schedule/worked_example.rez",
                work / "sample.rez", fs::copy_options::overwrite_existing);
  return work.string();
}

void PrintTable(const std::vector<const Program*>& programs,
                const std::map<std::string, std::vector<Figures>>& runs,
                const std::vector<std::string>& figures) {
  std::printf("%-24s", "");
  for (const Program* program : programs) std::printf(" %22s", program->Name.c_str());
  std::printf("\n");
  for (const std::string& figure : figures) {
    std::printf("%-24s", figure.c_str());
    for (const Program* program : programs) {
      std::vector<double> values;
      for (const Figures& run : runs.at(program->Name)) {
        if (auto it = run.find(figure); it != run.end()) values.push_back(it->second);
      }
      char cell[64] = "-";
      if (!values.empty()) {
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        const bool whole = figure.find("bytes") != std::string::npos && *low == *high &&
                           *low == static_cast<long>(*low);
        if (whole) {
          std::snprintf(cell, sizeof cell, "%.0f", *low);
        } else {
          std::snprintf(cell, sizeof cell, "%.3g (%.3g..%.3g)", Median(values), *low, *high);
        }
      }
      std::printf(" %22s", cell);
    }
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const int keys = argc > 2 ? std::max(10, std::atoi(argv[2])) : 100;
  const std::string work = MakeWorkFolder();
  if (work.empty()) {
    std::printf("cannot make a working folder\n");
    return 1;
  }
  std::vector<Program> all{
      {"echo floor", {"sh", "-c", "stty raw -echo; exec cat"}, "", "", false},
      {"batchplan", {BATCHPLAN_PROGRAM}, work, std::string(kF2), true},
      {"tui_demo", {BATCHPLAN_TUI_DEMO}, "", std::string(kF2), false},
      {"dialog", {"dialog", "--inputbox", "Text", "10", "40"}, "", "", false},
      {"whiptail", {"whiptail", "--inputbox", "Text", "10", "40"}, "", "", false},
  };
  if (argc > 3) all.push_back({"other batchplan", {argv[3]}, work, std::string(kF2), true});
  std::vector<const Program*> programs;
  for (const Program& program : all) {
    if (OnPath(program.Command[0])) {
      programs.push_back(&program);
    } else {
      std::printf("%s skipped: %s is not installed\n", program.Name.c_str(),
                  program.Command[0].c_str());
    }
  }
  std::printf("80x25, %d runs of %d typed keys; median (lowest..highest) of the runs\n\n", runs,
              keys);

  std::map<std::string, std::vector<Figures>> results;
  for (int run = 0; run < runs; ++run) {
    std::vector<std::unique_ptr<Subject>> subjects;
    std::vector<Subject*> typing;
    for (const Program* program : programs) {
      subjects.push_back(std::make_unique<Subject>(*program));
      Subject& subject = *subjects.back();
      subject.Result["frame bytes, xterm-256color"] =
          static_cast<double>(subject.Session.ReadUntilQuiet(kSettle).Bytes);
      if (!program->OpenInput.empty()) subject.Session.Exchange(program->OpenInput, kSettle);
      typing.push_back(&subject);
    }
    MeasureTyping(typing, keys, "");
    const double floorMs = subjects.front()->Result["median ms"];
    for (auto& subject : subjects) {
      subject->Result["over floor ms"] = subject->Result["median ms"] - floorMs;
      if (subject.get() != subjects.front().get()) MeasureEditing(*subject);
    }
    for (auto& subject : subjects) {
      Figures& f = subject->Result;
      if (subject.get() != subjects.front().get()) {
        for (const char* term : {"screen-256color", "linux"}) {
          f[std::string("frame bytes, ") + term] = FirstFrame(subject->Of, term);
        }
      }
      if (subject->Of.Ours) MeasureWindows(subject->Of, keys, f);
      results[subject->Of.Name].push_back(f);
    }
  }
  PrintTable(programs, results,
             {"bytes/key", "writes/frame", "median ms", "over floor ms", "cpu ms/key",
              "Backspace bytes", "Home bytes", "End bytes", "past width bytes",
              "frame bytes, xterm-256color", "frame bytes, screen-256color", "frame bytes, linux",
              "close window bytes", "cpu ms/key, 0 windows", "cpu ms/key, 24 windows"});
  std::printf(
      "\nTargets for batchplan: typing 1 byte/key and cpu/key no more than whiptail's, latency\n"
      "within the floor's noise, other editing keys no more bytes than dialog's, first frame\n"
      "<= 1300 bytes on xterm-256color and <= 2500 on screen-256color and linux, closing a\n"
      "result window <= 1000 bytes, cpu/key with 24 windows within 10%% of none, one write\n"
      "per frame (a typed key and its Backspace are a frame each).\n");
  fs::remove_all(work);
  return 0;
}
