// The program's own hidden files beside a file being written:
// ".batchplan-<process id>-<number>.tmp" for a new text until it takes the
// file's place, ".bak" for the copy of an old text written over in place.
#pragma once

#include <string>
#include <string_view>

// Creates a new file of that pattern in `folder`, its descriptor, or -1 with
// errno set; `name` gets its full name. A `private` file can be read by its
// owner alone (it holds an old text's copy, or the new text of a file whose
// own bits are given to it only when it is complete); otherwise it has the
// bits a new file gets.
int CreateTemporaryFile(const std::string& folder, std::string_view extension, bool isPrivate,
                        std::string& name);

// Removes the ".tmp" files of the pattern that processes no longer running
// left in `folder` (a kill or a crash during a write). Backups stay: one of
// them may hold the only whole copy of a text.
void RemoveStaleTemporaryFiles(const std::string& folder);
