// What a command reads, as named on the command line: a regular file, read
// by its name as the screen reads it, or a stream ("-" for standard input,
// a pipe, a FIFO, a terminal, /dev/stdin, a process substitution), which is
// the job when named here, read whole once and at most kStreamLimit bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "cli/file_name.h"
#include "files/text_file.h"

// Far more than the largest data file, JSON document or help text.
inline constexpr std::size_t kStreamLimit = 64 * 1024 * 1024;

struct InputFile {
  FileName Name;                     // "стандартный ввод" for "-"
  bool IsStream = false;             // no regular file: no name to derive another from
  std::optional<std::string> Bytes;  // what was read; nothing for a file read later by name

  // Its text: the bytes read, or the file's by its name.
  TextFileReader Reader() const {
    return Bytes ? TextFileReader(TextFileReader::InMemory{*Bytes}) : TextFileReader(Name.Cp866);
  }
};

// The input under the name, or nothing with the problem reported: none such
// ("Файл не найден"), a folder, one that cannot be opened or read (with the
// system's reason), one longer than the limit. A stream is read whole; a
// regular file too for `readWhole`, else later by its name.
std::optional<InputFile> OpenInput(const FileName& name, bool readWhole = false);
