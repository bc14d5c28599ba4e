// A real terminal for end-to-end tests: a tmux server on a private socket
// with one 80 x 25 window running a shell command, keys sent to it by their
// tmux names, and its screen read back as text as a person sees it (the
// characters drawn with the terminal's line-drawing set as themselves).
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

class TerminalSession {
 public:
  static bool Available() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

  // Starts `command` (run by sh) in the folder `folder`. Each session has a
  // server of its own: a session started right after another one ended must
  // not reach the server that is still going away.
  TerminalSession(const std::string& command, const std::filesystem::path& folder)
      : socket_("batchplan-test-" + std::to_string(getpid()) + "-" + std::to_string(++started_)) {
    Tmux("-f /dev/null new-session -d -x 80 -y 25 -c " + Quoted(folder.string()) + " " +
         Quoted(command));
    pane_ = std::atoi(Format("#{pane_pid}").c_str());
  }
  // Ending the server hangs up the terminal, which must end the program in
  // it: one still running a while later is a fault, and is killed so that it
  // does not outlive its test.
  ~TerminalSession() {
    Tmux("kill-server");
    if (pane_ <= 0) return;
    for (int i = 0; i < 200 && kill(-pane_, 0) == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (kill(-pane_, SIGKILL) == 0)
      ADD_FAILURE() << "the program did not end when its terminal went away";
  }
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Keys by tmux's names ("F1", "M-F9", "Enter") or literal text with -l.
  void Keys(const std::string& keys) { Tmux("send-keys -t 0 " + keys); }
  void Text(const std::string& text) { Tmux("send-keys -t 0 -l " + Quoted(text)); }

  std::string Screen() const { return ShownText(Output("capture-pane -p -e -t 0")); }
  // The screen with its attributes as escape sequences, trailing blanks
  // kept; line-drawing characters stand between SO and SI as their VT100
  // letters.
  std::string ScreenWithAttributes() const { return Output("capture-pane -p -e -N -t 0"); }

  // What a VT100 line-drawing letter draws, in UTF-8.
  static std::string LineDrawingGlyph(char letter) {
    static const std::pair<char, const char*> kGlyphs[] = {
        {'q', "─"}, {'x', "│"}, {'l', "┌"}, {'k', "┐"}, {'m', "└"}, {'j', "┘"}, {'t', "├"},
        {'u', "┤"}, {'w', "┬"}, {'v', "┴"}, {'n', "┼"}, {'a', "▒"}, {'`', "◆"}, {'f', "°"},
        {'g', "±"}, {'y', "≤"}, {'z', "≥"}, {'{', "π"}, {'|', "≠"}, {'}', "£"}, {'~', "·"},
    };
    for (const auto& [from, glyph] : kGlyphs) {
      if (from == letter) return glyph;
    }
    return std::string(1, letter);
  }

  // The text of capture-pane -e output: escape sequences dropped, the
  // line-drawing set read as the characters it draws.
  static std::string ShownText(const std::string& withAttributes) {
    std::string text;
    bool lineDrawing = false;
    for (std::size_t i = 0; i < withAttributes.size(); ++i) {
      const char c = withAttributes[i];
      if (c == '\x1b' && i + 1 < withAttributes.size() && withAttributes[i + 1] == '[') {
        i = withAttributes.find_first_of("@ABCDEFGHJKSTfhlm", i + 2);
        if (i == std::string::npos) break;
      } else if (c == '\x0e' || c == '\x0f') {
        lineDrawing = c == '\x0e';
      } else {
        text += lineDrawing && c != '\n' ? LineDrawingGlyph(c) : std::string(1, c);
      }
    }
    return text;
  }
  // Appends whatever the program sends to the terminal from now on, byte
  // for byte, to `file`.
  void Capture(const std::filesystem::path& file) {
    Tmux("pipe-pane -t 0 " + Quoted("cat >> " + Quoted(file.string())));
  }
  void Resize(int width, int height) {
    Tmux("resize-window -t 0 -x " + std::to_string(width) + " -y " + std::to_string(height));
  }
  // A tmux format of the pane, such as "#{alternate_on}".
  std::string Format(const std::string& format) const {
    return Output("display-message -p -t 0 " + Quoted(format));
  }

  // Waits until the screen shows `text`; false after the timeout.
  bool WaitFor(const std::string& text, std::chrono::seconds timeout = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
      if (Screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  // Waits until the screen no longer shows `text`; false after the timeout.
  bool WaitGone(const std::string& text, std::chrono::seconds timeout = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
      if (Screen().find(text) == std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  // The shell around a program: the terminal's settings before and after,
  // and the exit status, as the files stty.before, stty.after and status in
  // `folder`; the shell then stays, so that the screen can still be read.
  static std::string Wrapped(const std::string& command, const std::filesystem::path& folder) {
    const std::string at = Quoted(folder.string()) + "/";
    return "stty -g > " + at + "stty.before; " + command + "; echo $? > " + at +
           "status; stty -g > " + at + "stty.after; sleep 600";
  }

  // Waits for a file that the shell writes, such as the one written once
  // the program has ended.
  static bool WaitForFile(const std::filesystem::path& path,
                          std::chrono::seconds timeout = std::chrono::seconds(20)) {
    for (auto i = timeout.count() * 20; i > 0 && !std::filesystem::exists(path); --i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return std::filesystem::exists(path);
  }

  // Row `y` of the screen, empty past its end.
  std::string Row(int y) const {
    const std::string screen = Screen();
    std::size_t start = 0;
    for (int row = 0; row < y && start != std::string::npos; ++row) {
      start = screen.find('\n', start);
      if (start != std::string::npos) ++start;
    }
    if (start == std::string::npos) return "";
    return screen.substr(start, screen.find('\n', start) - start);
  }

  // Waits longer than the time within which Esc and the next key arrive as
  // one burst, so that a key sent next is read on its own.
  static void PauseAfterEsc() { std::this_thread::sleep_for(std::chrono::milliseconds(150)); }

  static std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
  }

 private:
  int Tmux(const std::string& arguments) const {
    return std::system(("tmux -L " + socket_ + " " + arguments + " >/dev/null 2>&1").c_str());
  }
  std::string Output(const std::string& arguments) const {
    std::string text;
    const std::string command = "tmux -L " + socket_ + " " + arguments + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return text;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) text.append(buffer, n);
    return text;
  }

  static inline int started_ = 0;
  std::string socket_;
  pid_t pane_ = 0;
};
