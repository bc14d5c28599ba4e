#include "cli/command_line.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/diagnostics.h"
#include "cli/exit_status.h"
#include "formats/output_formats.h"

namespace {

// The columns a UTF-8 text takes: one for each character.
std::size_t Columns(std::string_view utf8) {
  return static_cast<std::size_t>(std::ranges::count_if(
      utf8, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

std::string HelpText() {
  std::string text =
      "Вызов: batchplan [--help | --version]\n"
      "       batchplan КОМАНДА ФАЙЛ [ПАРАМЕТРЫ]\n"
      "Планирование ремонтов и календарного плана многопродуктового\n"
      "периодического производства. Без аргументов программа занимает экран\n"
      "терминала; запускайте её в рабочей папке.\n"
      "\nКоманды:\n";
  for (const CommandDefinition& command : Commands()) {
    text.append("  ").append(command.Name).append(" ").append(command.Synopsis).append("\n");
    text.append("      ").append(command.Summary).append("\n");
    for (const OptionDefinition& option : command.Options) {
      std::string name(option.Name);
      if (!option.Value.empty()) name.append(" ").append(option.Value);
      const std::size_t columns = Columns(name);
      name.append(std::max<std::size_t>(columns + 1, 22) - columns, ' ');
      text.append("      ").append(name).append(option.Help).append("\n");
    }
  }
  text += "\nФорматы (--format ВИД; по умолчанию в ФАЙЛ.rez или ФАЙЛ.re и расширение):\n";
  for (const OutputFormat& format : OutputFormats()) {
    std::string name = "  " + std::string(format.Name) + " " + std::string(format.Extension);
    name.append(std::max<std::size_t>(name.size() + 1, 14) - name.size(), ' ');
    text.append(name).append(format.Help).append("\n");
  }
  text +=
      "\nСообщения об ошибках выводятся в стандартный поток ошибок в UTF-8. Код\n"
      "возврата: 0 успешно, 1 ошибка в данных или файлах (неполный отчёт\n"
      "не записывается), 2 неверный вызов.\n";
  return text;
}

const CommandDefinition* FindCommand(std::string_view name) {
  const auto commands = Commands();
  const auto found = std::ranges::find(commands, name, &CommandDefinition::Name);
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
  const CommandDefinition* command = words.empty() ? nullptr : FindCommand(words.front());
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
