// Makes a manual page from its template: the commands, the options that
// stand alone and the exit statuses come from the command line's own table
// (cli/commands.h), in the page's language, so that the help, the English
// page and the Russian page list the same. Build tool:
//   batchplan_manual_page en|ru TEMPLATE OUTPUT VERSION DATE
// replaces @COMMANDS@, @PROGRAM_OPTIONS@, @EXIT_STATUS@, @VERSION@ and
// @DATE@ in TEMPLATE.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "text/cp866.h"

namespace {

std::string_view InLanguage(const HelpText& text, bool english) {
  return english ? text.English : text.Russian;
}

// Text for roff: backslashes and hyphens escaped.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  return out;
}

// A sentence for roff: escaped, ended by a full stop, broken at blanks into
// lines of at most 78 bytes (a Cyrillic letter takes two), none of them
// beginning with a dot.
std::string Sentence(std::string_view text) {
  std::string line = Escaped(text);
  if (!line.ends_with('.')) line += '.';
  std::string out;
  while (line.size() > 78) {
    const std::size_t blank = line.rfind(' ', 78);
    if (blank == std::string::npos || blank == 0) break;
    out.append(line, 0, blank).append("\n");
    line.erase(0, blank + 1);
  }
  out += line + "\n";
  // A line that begins with a dot would be read as a request.
  for (std::size_t at = 0; at < out.size(); at = out.find('\n', at) + 1) {
    if (out[at] == '.') out.insert(at, "\\&");
  }
  return out;
}

// A placeholder's letter: a capital Latin or Cyrillic one.
bool IsPlaceholderLetter(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'А' && c <= U'Я') || c == U'Ё';
}

// A synopsis with its words in bold, its placeholders (capitals) in italics
// and its brackets and bars in roman.
std::string Synopsis(std::string_view text) {
  std::string out;
  char font = 'R';
  const auto setFont = [&](char wanted) {
    if (font != wanted) out.append("\\f").append(1, wanted);
    font = wanted;
  };
  while (!text.empty()) {
    const std::optional<DecodedUtf8> decoded = DecodeUtf8(text);
    const std::size_t length = decoded ? static_cast<std::size_t>(decoded->Length) : 1;
    const std::string_view piece = text.substr(0, length);
    const char32_t c = decoded ? decoded->Character : U'?';
    if (c == U'[' || c == U']' || c == U'|' || c == U' ') {
      setFont('R');
    } else if (IsPlaceholderLetter(c)) {
      setFont('I');
    } else if (c != U'.' || font != 'I' || text.substr(0, 3) != "...") {
      setFont('B');
    }
    out += Escaped(piece);
    text.remove_prefix(length);
  }
  setFont('R');
  return out;
}

std::string OptionLines(std::span<const OptionDefinition> options, bool english) {
  std::string out;
  for (const OptionDefinition& option : options) {
    out += ".TP\n\\fB" + Escaped(option.Name) + "\\fR";
    if (!option.Value.Russian.empty())
      out += " \\fI" + Escaped(InLanguage(option.Value, english)) + "\\fR";
    out += '\n';
    out += Sentence(InLanguage(option.Help, english));
  }
  return out;
}

std::string CommandLines(bool english) {
  std::string out;
  for (const CommandDefinition& command : Commands()) {
    out += ".TP\n" + Synopsis(std::string(command.Name) + " " +
                              std::string(InLanguage(command.Synopsis, english)));
    std::string summary(InLanguage(command.Summary, english));
    if (!summary.empty() && summary.front() >= 'a' && summary.front() <= 'z')
      summary.front() = static_cast<char>(summary.front() - 'a' + 'A');
    out += '\n';
    out += Sentence(summary);
    if (command.Options.empty()) continue;
    out += ".RS\n" + OptionLines(command.Options, english) + ".RE\n";
  }
  return out;
}

std::string ExitStatusLines(bool english) {
  std::string out;
  for (const ExitStatusDefinition& status : ExitStatuses()) {
    out += ".TP\n.B " + std::to_string(status.Status) + "\n" +
           Sentence(InLanguage(status.Meaning, english));
  }
  return out;
}

void Replace(std::string& text, std::string_view marker, const std::string& by) {
  for (std::size_t at = text.find(marker); at != std::string::npos;
       at = text.find(marker, at + by.size()))
    text.replace(at, marker.size(), by);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fputs("usage: batchplan_manual_page en|ru TEMPLATE OUTPUT VERSION DATE\n", stderr);
    return 2;
  }
  const bool english = std::string_view(argv[1]) == "en";
  std::ifstream in(argv[2], std::ios::binary);
  std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) return 1;
  Replace(page, "@COMMANDS@\n", CommandLines(english));
  Replace(page, "@PROGRAM_OPTIONS@\n", OptionLines(ProgramOptions(), english));
  Replace(page, "@EXIT_STATUS@\n", ExitStatusLines(english));
  Replace(page, "@VERSION@", argv[4]);
  Replace(page, "@DATE@", argv[5]);
  std::ofstream out(argv[3], std::ios::binary);
  out << page;
  return out.good() ? 0 : 1;
}
