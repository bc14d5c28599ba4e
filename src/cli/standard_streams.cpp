/*
 * Passes result bytes through unchanged off a terminal; on one, escapes them piece by piece,
 * carrying an unfinished tail in held_ from one call of Shown to the next.
 */
#include "cli/standard_streams.h"

#include <unistd.h>

#include <cstdio>

#include "text/visible_text.h"

bool StandardOutputIsTerminal() {
  static const bool terminal = ::isatty(STDOUT_FILENO) == 1;
  return terminal;
}

StandardOutput::StandardOutput() : terminal_(StandardOutputIsTerminal()) {}

std::string_view StandardOutput::Shown(std::string_view bytes) {
  if (!terminal_) return bytes;
  std::string_view text = bytes;
  if (!held_.empty()) {
    held_.append(bytes);
    text = held_;
  }
  safe_.clear();
  const std::size_t taken = AppendVisible(safe_, text, LineBreaks::Kept, true);
  // The text may be a view into held_ itself, so the tail is copied out before held_ is replaced.
  held_ = std::string(text.substr(taken));
  return safe_;
}

std::string_view StandardOutput::ShownRest() {
  safe_.clear();
  if (!held_.empty()) AppendVisible(safe_, held_, LineBreaks::Kept);
  held_.clear();
  return safe_;
}

void WriteErrorLine(std::string_view utf8) {
  const std::string line = VisibleText(utf8) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}
