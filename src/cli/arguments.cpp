/*
 * Sorts the words after a command's name into operands and options, and returns a message at the
 * first usage error. What was filled in before the error stays in the Arguments, so a caller
 * should use them only when nothing is returned.
 */
#include "cli/arguments.h"

#include <algorithm>

namespace {

std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.append(1, '"').append(text).append(1, '"');
  return quoted;
}

// A lone "-" is too short to be an option and becomes an operand, which lets it stand for a
// stream.
bool LooksLikeOption(std::string_view word) { return word.size() > 1 && word.front() == '-'; }

}  // namespace

std::string Arguments::Value(std::string_view option, std::string_view otherwise) const {
  const auto found = given_.find(option);
  return std::string(found == given_.end() ? otherwise : found->second);
}

std::optional<std::string> ParseArguments(std::span<const std::string_view> words,
                                          std::span<const OptionDefinition> options,
                                          Arguments& arguments) {
  bool optionsEnded = false;
  for (std::size_t at = 0; at < words.size(); ++at) {
    const std::string_view word = words[at];
    if (optionsEnded || !LooksLikeOption(word)) {
      arguments.Operands.emplace_back(word);
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    // Without "=" this is npos, and substr(0, npos) gives the whole word as the name.
    std::size_t equals = word.find('=');
    std::string_view name = word.substr(0, equals);
    auto known = std::ranges::find(options, name, &OptionDefinition::Name);
    if (known == options.end() && !word.starts_with("--")) {
      // "-oFILE": a one-letter option that takes a value, the value joined.
      const auto joined = std::ranges::find(options, word.substr(0, 2), &OptionDefinition::Name);
      // "-oa=b" is first looked up as "-oa" and not found; "-o" then matches, and equals = 1 makes
      // the value everything from index 2, "a=b".
      if (joined != options.end() && !joined->Value.Russian.empty()) {
        known = joined;
        name = word.substr(0, 2);
        equals = 1;  // the value begins after it
      }
    }
    if (known == options.end()) return "неизвестный параметр " + Quoted(name);
    if (arguments.Has(name)) return "параметр " + Quoted(name) + " указан дважды";
    std::string value;
    if (known->Value.Russian.empty()) {
      if (equals != std::string_view::npos) return "параметр " + Quoted(name) + " без значения";
    } else if (equals != std::string_view::npos) {
      value = word.substr(equals + 1);
    } else if (at + 1 < words.size()) {
      // Taken as it stands, even with a leading "-", so "-o -" works; the increment keeps the loop
      // from reading the word again.
      value = words[++at];
    } else {
      return "нет значения параметра " + Quoted(name);
    }
    arguments.given_.emplace(name, std::move(value));
  }
  return std::nullopt;
}
