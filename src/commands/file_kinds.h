// The kinds of file the file requests name, each described once: its
// extension and its line in the file type dialog, in the dialog's order.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

enum class FileKind : std::int16_t { Data = 0, RepairResults = 1, CalendarResults = 2 };

struct FileKindEntry {
  FileKind Kind;
  const char* Extension;
  const char* TypeLabel;  // UTF-8
};

inline constexpr FileKindEntry kFileKinds[] = {
    {FileKind::Data, ".dat", "Файл данных"},
    {FileKind::RepairResults, ".rez", "Файл результатов ППР"},
    {FileKind::CalendarResults, ".re", "Файл результатов КП"},
};
static_assert(std::size(kFileKinds) == 3 && kFileKinds[2].Kind == FileKind::CalendarResults,
              "the table lists the kinds in order");

inline const FileKindEntry& FileKindOf(FileKind kind) {
  return kFileKinds[static_cast<std::size_t>(kind)];
}
