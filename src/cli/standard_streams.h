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

// A result on standard output as it is to be written piece by piece (the
// writing is the caller's, cli/output_file.h); a character cut between two
// pieces is made safe as a whole.
class StandardOutput {
 public:
  StandardOutput();

  bool ToTerminal() const { return terminal_; }
  // What to write for `bytes` (they themselves off a terminal), valid until
  // the next call; and, at the end, what was held back.
  std::string_view Shown(std::string_view bytes);
  std::string_view ShownRest();

 private:
  bool terminal_;
  std::string held_;  // the cut character or carriage return at the end of the last piece
  std::string safe_;
};

// One message on standard error: the text made safe, then a line feed.
void WriteErrorLine(std::string_view utf8);
