#include "cli/standard_streams.h"

#include <unistd.h>

#include <cstdio>

#include "text/visible_text.h"

bool StandardOutputIsTerminal() {
  static const bool terminal = ::isatty(STDOUT_FILENO) == 1;
  return terminal;
}

StandardOutput::StandardOutput() : terminal_(StandardOutputIsTerminal()) {}

void StandardOutput::Write(std::string_view bytes) {
  if (!terminal_) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return;
  }
  std::string_view text = bytes;
  if (!held_.empty()) {
    held_.append(bytes);
    text = held_;
  }
  safe_.clear();
  const std::size_t taken = AppendVisible(safe_, text, LineBreaks::Kept, true);
  std::fwrite(safe_.data(), 1, safe_.size(), stdout);
  held_ = std::string(text.substr(taken));
}

bool StandardOutput::Finish() {
  if (!held_.empty()) {
    safe_.clear();
    AppendVisible(safe_, held_, LineBreaks::Kept);
    std::fwrite(safe_.data(), 1, safe_.size(), stdout);
    held_.clear();
  }
  return std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
}

void WriteErrorLine(std::string_view utf8) {
  const std::string line = VisibleText(utf8) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}
