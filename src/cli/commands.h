// The commands of the command line, one entry of the table each: its name,
// the options it takes, its lines in the help and the manual, and the
// function that carries it out. A new command is a new entry
// (command_table.cpp) and its function. The help (--help) and both manual
// pages take their list of commands, options and exit statuses from here.
#pragma once

#include <span>
#include <string_view>

#include "cli/arguments.h"

struct CommandDefinition {
  std::string_view Name;
  HelpText Synopsis;  // after the name: "ФАЙЛ.dat [-o ОТЧЁТ]"
  HelpText Summary;   // what it does, one line
  std::span<const OptionDefinition> Options;
  // Given the words after the name parsed against Options, with exactly one
  // operand (the file the command works on); returns the exit status.
  int (*Run)(const Arguments& arguments);
};

std::span<const CommandDefinition> Commands();

// The options that stand alone: --help, --version, --init-folder.
std::span<const OptionDefinition> ProgramOptions();

struct ExitStatusDefinition {
  int Status = 0;
  HelpText Meaning;
};
std::span<const ExitStatusDefinition> ExitStatuses();

int RunScheduleCommand(const Arguments& arguments);
int RunCalendarCommand(const Arguments& arguments);
int RunCheckCommand(const Arguments& arguments);
int RunPlantCommand(const Arguments& arguments);
int RunShowCommand(const Arguments& arguments);
int RunChartCommand(const Arguments& arguments);
int RunDueCommand(const Arguments& arguments);
