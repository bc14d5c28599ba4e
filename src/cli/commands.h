// The commands of the command line, one entry of the table each: its name,
// the options it takes, its lines in the help and the function that carries
// it out. A new command is a new entry (command_table.cpp) and its function.
#pragma once

#include <span>
#include <string_view>

#include "cli/arguments.h"

struct CommandDefinition {
  std::string_view Name;
  // The help's lines, in UTF-8.
  std::string_view Synopsis;  // after the name: "ФАЙЛ.dat [-o ОТЧЁТ]"
  std::string_view Summary;   // what it does, one line
  std::span<const OptionDefinition> Options;
  // Given the words after the name parsed against Options, with exactly one
  // operand (the file the command works on); returns the exit status.
  int (*Run)(const Arguments& arguments);
};

std::span<const CommandDefinition> Commands();

int RunScheduleCommand(const Arguments& arguments);
int RunCalendarCommand(const Arguments& arguments);
int RunCheckCommand(const Arguments& arguments);
int RunPlantCommand(const Arguments& arguments);
int RunShowCommand(const Arguments& arguments);
int RunChartCommand(const Arguments& arguments);
int RunDueCommand(const Arguments& arguments);
