// What the file list of a request offers: the files used last, the folder
// above, the subfolders and the files of the requested kinds in the folder
// of the typed name; and the completion of a typed name among them. Each
// choice carries the text it puts in the input line: a file's name without
// its kind's extension (the request appends it), a folder's name with "/".
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/file_kinds.h"
#include "commands/recent_files.h"

enum class ChoiceKind { Recent, Up, Folder, File };

struct FileChoice {
  std::string Shown;  // code page 866, safe to show
  ChoiceKind What = ChoiceKind::File;
  // What the input line gets: the folder part and the name; nothing for a
  // name the program cannot type (characters outside code page 866,
  // control characters, longer than the input line takes).
  std::optional<std::string> Typed;
  FileKind Kind = FileKind::Data;  // of a file or a recent one
};

struct FileChoices {
  std::string Folder;       // the folder part they were listed for
  std::string ShownFolder;  // the folder's full name, safe to show
  std::vector<FileChoice> Rows;
  std::string Problem;  // why the folder could not be read; "" when it was
};

// The folder part of a typed name: up to its last "/", "" when it has none.
std::string_view FolderPart(std::string_view typed);

// The folder above a folder part, as typed ("a/b/" gives "a/", "" gives
// "../"); nothing for the root.
std::optional<std::string> FolderAbove(std::string_view folder);

// The choices in `folder` (a folder part) for files of `kinds`: the recent
// files first, then the folder above, the subfolders and the files, each
// part by name. `maxLength` is the input line's.
FileChoices ChoicesIn(std::string_view folder, std::span<const FileKind> kinds,
                      const std::vector<RecentFile>& recent, int maxLength);

// The typed name completed to the longest start that every folder and file
// whose text begins with it shares; nothing when that adds nothing or no
// name is typed after the folder part.
std::optional<std::string> Completed(std::string_view typed, const FileChoices& choices);

// The first choice, a recent file first, whose text begins with the typed
// name (the folder above aside), -1 when none does.
int FirstBeginningWith(std::string_view typed, const FileChoices& choices);
