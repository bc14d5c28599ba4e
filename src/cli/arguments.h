// The options of a command as a plain table, and the parse of the words
// after the command's name against it. An option takes a value or is a
// flag; a value follows as the next word or after "=" ("--format=csv");
// "--" ends the options, so that a file may be named "-x".
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A text of the help and the manual in the program's language and in
// English (UTF-8 both): the help prints the first, the manual pages take
// each their own.
struct HelpText {
  std::string_view Russian;
  std::string_view English;
};

struct OptionDefinition {
  std::string_view Name;  // "-o", "--format"
  HelpText Value;         // the value's name; empty for a flag
  HelpText Help;          // one line
};

class Arguments {
 public:
  std::vector<std::string> Operands;  // the words that are no options, in order

  bool Has(std::string_view option) const { return given_.contains(option); }
  // The option's value, or `otherwise` when it was not given.
  std::string Value(std::string_view option, std::string_view otherwise = {}) const;

 private:
  friend std::optional<std::string> ParseArguments(std::span<const std::string_view>,
                                                   std::span<const OptionDefinition>, Arguments&);
  std::map<std::string, std::string, std::less<>> given_;
};

// Fills `arguments`; the usage error (UTF-8) for an option that the table
// lacks, one without its value, a value given to a flag, or one given twice.
std::optional<std::string> ParseArguments(std::span<const std::string_view> words,
                                          std::span<const OptionDefinition> options,
                                          Arguments& arguments);
