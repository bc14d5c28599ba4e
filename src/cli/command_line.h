// The program run with arguments: --help (-h, help), --version,
// --init-folder, or a command and its options (commands.h). Messages go to
// standard error in UTF-8; the exit status is 0 on success, 1 for a problem
// in the data or with a file, 2 for a usage error.
#pragma once

#include <span>
#include <string>
#include <string_view>

// Where the installed copies of the working folder's files are (UTF-8;
// empty where there are none): the sample and the help, and the editor.
struct InstalledFolders {
  std::string Data;
  std::string Programs;
};

int RunCommandLine(std::span<const std::string_view> words, const InstalledFolders& installed);
