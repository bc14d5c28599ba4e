// The program's own hidden files beside a file being written, named
// ".batchplan-<process id>-<machine>-<random><extension>": ".tmp" for a new
// text until it takes the file's place, ".writing" for the note that a file
// is being written over in place. <machine> (16 hexadecimal digits) stands
// for the host, its boot and the process-id namespace of the writer, so
// that a sweep knows whether the process id means a process it can see;
// <random> (16 hexadecimal digits) makes the name one that no one can take
// beforehand.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

inline constexpr std::string_view kTemporaryExtension = ".tmp";
inline constexpr std::string_view kWritingNoteExtension = ".writing";

// Creates a new file of that pattern in the folder open as `folder`, its
// descriptor, or -1 with errno set; `name` gets its name in the folder. A
// `private` file can be read by its owner alone (it holds an old text's
// copy, or the new text of a file whose own bits are given to it only when
// it is complete); otherwise it has the bits a new file gets.
int CreateTemporaryFile(int folder, std::string_view extension, bool isPrivate, std::string& name);

// Whether the file `name` (of the pattern, with that status) may still be
// in use by the process that made it: this process, a process that runs on
// this machine, or, for a file of another host, boot or namespace (or of a
// name without the machine), one that changed within the last week. Any
// other name is taken as in use.
bool MayBeInUse(std::string_view name, const struct stat& status);

// Whether the file `name` of the pattern was made by this process.
bool MadeByThisProcess(std::string_view name);

// Removes from the folder open as `folder` the ".tmp" files of the pattern
// that are no longer in use (a kill, a crash or a power loss during a
// write). Notes of in-place writes stay: they lead to the backup that may
// hold the only whole copy of a text.
void RemoveStaleTemporaryFiles(int folder);
