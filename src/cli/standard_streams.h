// What the command line writes on its standard streams, made safe where it
// leaves: a message on standard error has every control character shown as
// a visible escape (text/visible_text.h), whatever the stream goes to;
// standard output carries a result's bytes as they are into a file or a
// pipe, but on a terminal its control characters other than the line breaks
// are shown as escapes too.
#pragma once

#include <string>
#include <string_view>

// Whether standard output is a terminal (asked once).
bool StandardOutputIsTerminal();

// A result on standard output, written piece by piece; a character cut
// between two pieces is made safe as a whole.
class StandardOutput {
 public:
  StandardOutput();

  bool ToTerminal() const { return terminal_; }
  void Write(std::string_view bytes);
  // Writes what is held back and flushes; false when any write failed.
  bool Finish();

 private:
  bool terminal_;
  std::string held_;  // the cut character or carriage return at the end of the last piece
  std::string safe_;
};

// One message on standard error: the text made safe, then a line feed.
void WriteErrorLine(std::string_view utf8);
