// Runs the program with arguments in a fresh working folder, as a script
// would, and keeps its exit status, standard output and standard error
// (held outside the working folder, so that the folder shows exactly what
// the program wrote).
#pragma once

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "support/scratch_folder.h"
#include "support/temporary_folder.h"

struct ProgramRun {
  int Status = -1;
  std::string Out;
  std::string Err;
};

class ProgramRunner {
 public:
  // A name quoted for the shell.
  static std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
  }

  static std::string Fixture(const std::string& name) {
    return std::string(BATCHPLAN_FIXTURES) + "/" + name;
  }
  static std::string Program() { return std::string(BATCHPLAN_BINARY_DIR) + "/src/batchplan"; }

  // `arguments` as a shell would split them; `before` is put in front of
  // the program (a variable setting, a command that changes the user, a
  // pipe into it when `redirectIn` is empty).
  ProgramRun Run(const std::string& arguments, const std::string& redirectOut = "",
                 const std::string& before = "",
                 const std::string& redirectIn = "/dev/null") const {
    const std::string out = redirectOut.empty() ? Quoted(streams_.File("out")) : redirectOut;
    const std::string in = redirectIn.empty() ? "" : " <" + redirectIn;
    const std::string command = before + " " + Quoted(Program()) + " " + arguments + " >" + out +
                                " 2>" + Quoted(streams_.File("err")) + in;
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(streams_.File("out")),
            ReadBytes(streams_.File("err"))};
  }

  // The same with standard output on a terminal of its own (a raw one, so
  // that Out holds the bytes as the program wrote them).
  ProgramRun RunOnTerminal(const std::string& arguments) const {
    int master = -1, terminal = -1;
    if (::openpty(&master, &terminal, nullptr, nullptr, nullptr) != 0) return {};
    termios mode{};
    ::tcgetattr(terminal, &mode);
    ::cfmakeraw(&mode);
    ::tcsetattr(terminal, TCSANOW, &mode);
    const std::string command =
        Quoted(Program()) + " " + arguments + " 2>" + Quoted(streams_.File("err")) + " </dev/null";
    const pid_t child = ::fork();
    if (child == 0) {
      ::dup2(terminal, STDOUT_FILENO);
      ::close(master);
      ::close(terminal);
      ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(terminal);
    std::string out;
    char buffer[4096];
    ssize_t count;
    while ((count = ::read(master, buffer, sizeof buffer)) > 0)
      out.append(buffer, static_cast<std::size_t>(count));
    ::close(master);
    int status = 0;
    ::waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, ReadBytes(streams_.File("err"))};
  }

  // The working folder's entries.
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(work_.Path()))
      names.insert(entry.path().filename());
    return names;
  }
  std::filesystem::path Work() const { return work_.Path(); }

 private:
  ScratchFolder work_;
  TemporaryFolder streams_;
};
