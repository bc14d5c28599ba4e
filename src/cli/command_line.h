// The program run with arguments: --help, --version, or a command and its
// options (commands.h). Messages go to standard error in UTF-8; the exit
// status is 0 on success, 1 for a problem in the data or with a file, 2 for
// a usage error.
#pragma once

#include <span>
#include <string_view>

int RunCommandLine(std::span<const std::string_view> words);
