/*
 * Turns the program's words into one action and prints the help. RunCommandLine() tries the forms
 * of the whole program first, each at its exact number of words, then looks up the first word as a
 * command and checks that command's help, options and single operand before running it. The
 * command help comes from the same option tables that the parse uses, so the two agree.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/diagnostics.h"
#include "cli/end_signals.h"
#include "cli/exit_status.h"
#include "cli/init_folder.h"
#include "formats/output_formats.h"

namespace {

// The columns a UTF-8 text takes: one for each character.
std::size_t Columns(std::string_view utf8) {
  // In UTF-8 a byte of the form 10xxxxxx continues a character; leaving those out counts the
  // characters, so "ВИД" with its 6 bytes takes 3 columns.
  return static_cast<std::size_t>(std::ranges::count_if(
      utf8, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

// "      -o ОТЧЁТ              файл отчёта, ..." for each option.
void AppendOptions(std::string& text, std::span<const OptionDefinition> options,
                   std::size_t indent) {
  for (const OptionDefinition& option : options) {
    std::string name(option.Name);
    if (!option.Value.Russian.empty()) name.append(" ").append(option.Value.Russian);
    const std::size_t columns = Columns(name);
    // Pads to 22 columns, but by at least one space: "-o ОТЧЁТ" has 8 columns and gets 14 spaces,
    // a name of 25 columns gets 1. Padding by size() would misalign the Russian value names.
    name.append(std::max<std::size_t>(columns + 1, 22) - columns, ' ');
    text.append(indent, ' ').append(name).append(option.Help.Russian).append("\n");
  }
}

// The command's synopsis after `lead`, then its summary and options.
void AppendCommand(std::string& text, const CommandDefinition& command, std::string_view lead) {
  text.append(lead).append(command.Name).append(" ").append(command.Synopsis.Russian);
  text.append("\n      ").append(command.Summary.Russian).append("\n");
  AppendOptions(text, command.Options, 6);
}

std::string HelpText() {
  std::string text =
      "Вызов: batchplan [--help | --version | --init-folder ПАПКА]\n"
      "       batchplan КОМАНДА ФАЙЛ [ПАРАМЕТРЫ]\n"
      "Планирование ремонтов и календарного плана многопродуктового\n"
      "периодического производства. Без аргументов программа занимает экран\n"
      "терминала; запускайте её в рабочей папке (batchplan --init-folder\n"
      "~/batchplan делает такую папку с примером sample.dat).\n\n";
  AppendOptions(text, ProgramOptions(), 2);
  text += "\nКоманды (ФАЙЛ - или поток читается из стандартного ввода):\n";
  for (const CommandDefinition& command : Commands()) AppendCommand(text, command, "  ");
  text += "\nФорматы (--format ВИД; по умолчанию в ФАЙЛ.rez или ФАЙЛ.re и расширение):\n";
  for (const OutputFormat& format : OutputFormats()) {
    std::string name = "  " + std::string(format.Name) + " " + std::string(format.Extension);
    // Padded to 14 in the same way, but counted in bytes, which equals columns only while the
    // names and extensions are ASCII.
    name.append(std::max<std::size_t>(name.size() + 1, 14) - name.size(), ' ');
    text.append(name).append(format.Help).append("\n");
  }
  text +=
      "\nСообщения об ошибках выводятся в стандартный поток ошибок в UTF-8.\n"
      "Код возврата:\n";
  for (const ExitStatusDefinition& status : ExitStatuses()) {
    text.append("  ").append(std::to_string(status.Status)).append(" ");
    text.append(status.Meaning.Russian).append("\n");
  }
  return text;
}

// The result points into the command table, or is null for an unknown name, which callers must
// test.
const CommandDefinition* FindCommand(std::string_view name) {
  const auto commands = Commands();
  const auto found = std::ranges::find(commands, name, &CommandDefinition::Name);
  return found == commands.end() ? nullptr : &*found;
}

bool IsHelp(std::string_view word) { return word == "--help" || word == "-h"; }

// A null command asks for the help of the whole program, otherwise only that command's synopsis,
// summary and options are printed.
int PrintHelp(const CommandDefinition* command) {
  std::string text;
  if (command == nullptr) {
    text = HelpText();
  } else {
    AppendCommand(text, *command, "Вызов: batchplan ");
  }
  std::fputs(text.c_str(), stdout);
  return kExitSuccess;
}

}  // namespace

int RunCommandLine(std::span<const std::string_view> words, const InstalledFolders& installed) {
  if (words.size() == 1 && (IsHelp(words.front()) || words.front() == "help")) {
    return PrintHelp(nullptr);
  }
  if (words.size() == 1 && words.front() == "--version") {
    std::printf("batchplan %s\n", BATCHPLAN_VERSION);
    return kExitSuccess;
  }
  if (words.size() == 2 && words.front() == "--init-folder") {
    return InitFolder(words[1], installed);
  }
  // With an unknown name after "help" this does not match, and the words go on to the command
  // lookup below.
  if (words.size() == 2 && words.front() == "help" && FindCommand(words[1]) != nullptr) {
    return PrintHelp(FindCommand(words[1]));
  }
  // An empty span has no front(), hence the test here and again for the message.
  const CommandDefinition* command = words.empty() ? nullptr : FindCommand(words.front());
  if (command == nullptr) {
    const std::string word(words.empty() ? "" : words.front());
    const bool option = word.starts_with('-');
    return UsageError((option ? "неизвестный параметр \"" : "неизвестная команда \"") + word +
                      "\"");
  }
  // "schedule --help": the command's own lines, whatever else was given.
  const auto optionsEnd = std::ranges::find(words, std::string_view("--"));
  // words is not empty here, as its first word was found to be a command, so begin() + 1 is valid.
  // The search ends at "--": in "check -- --help" the last word is a file name. It comes before
  // the parse, so that a wrong option elsewhere does not keep the help from being shown.
  if (std::any_of(words.begin() + 1, optionsEnd, IsHelp)) return PrintHelp(command);
  Arguments arguments;
  if (const std::optional<std::string> error =
          ParseArguments(words.subspan(1), command->Options, arguments)) {
    return UsageError(*error);
  }
  // The chart and check commands take Operands.front() without a test of their own and depend on
  // this one.
  if (arguments.Operands.size() != 1) {
    return UsageError("команде " + std::string(command->Name) + " нужно одно имя файла");
  }
  // Set up before the command starts, so that it is covered from its first step; the help and
  // usage errors above return without it.
  EndSignals::Catch();
  return command->Run(arguments);
}
