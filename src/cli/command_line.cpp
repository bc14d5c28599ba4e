#include "cli/command_line.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/diagnostics.h"
#include "cli/exit_status.h"

namespace {

std::string HelpText() {
  std::string text =
      "usage: batchplan [--help | --version]\n"
      "       batchplan COMMAND FILE [OPTIONS]\n"
      "Plans the preventive repairs and the batch calendar of a multi-product plant.\n"
      "Run it without arguments in a working folder to start the program.\n"
      "\nCommands:\n";
  for (const CommandSpec& command : Commands()) {
    text.append("  ").append(command.Name).append(" ").append(command.Synopsis).append("\n");
    text.append("      ").append(command.Summary).append("\n");
    for (const OptionSpec& option : command.Options) {
      std::string name(option.Name);
      if (!option.Value.empty()) name.append(" ").append(option.Value);
      name.resize(std::max<std::size_t>(name.size() + 1, 22), ' ');
      text.append("      ").append(name).append(option.Help).append("\n");
    }
  }
  text +=
      "\nMessages are in Russian on standard error. Exit status: 0 done, 1 a problem in the\n"
      "data or with a file (nothing is written then), 2 a usage error.\n";
  return text;
}

const CommandSpec* FindCommand(std::string_view name) {
  const auto commands = Commands();
  const auto found = std::ranges::find(commands, name, &CommandSpec::Name);
  return found == commands.end() ? nullptr : &*found;
}

}  // namespace

int RunCommandLine(std::span<const std::string_view> words) {
  if (words.size() == 1 && words.front() == "--help") {
    std::fputs(HelpText().c_str(), stdout);
    return kExitSuccess;
  }
  if (words.size() == 1 && words.front() == "--version") {
    std::printf("batchplan %s\n", BATCHPLAN_VERSION);
    return kExitSuccess;
  }
  const CommandSpec* command = words.empty() ? nullptr : FindCommand(words.front());
  if (command == nullptr) {
    const std::string word(words.empty() ? "" : words.front());
    const bool option = word.starts_with('-');
    return UsageError((option ? "неизвестный параметр \"" : "неизвестная команда \"") + word +
                      "\"");
  }
  Arguments arguments;
  if (const std::optional<std::string> error =
          ParseArguments(words.subspan(1), command->Options, arguments)) {
    return UsageError(*error);
  }
  if (arguments.Operands.size() != 1) {
    return UsageError("команде " + std::string(command->Name) + " нужно одно имя файла");
  }
  return command->Run(arguments);
}
