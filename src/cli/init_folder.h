// --init-folder: a working folder made ready from the installed copies of
// the sample plants, the help and the editor, as a new user needs it.
#pragma once

#include <string_view>

#include "cli/command_line.h"

// Creates the folder when there is none and copies into it each of
// the samples (sample.dat; dated.dat with its calendar), read.me and
// edit.com that it lacks (nothing is overwritten),
// then says what it did and how to go on; the exit status.
int InitFolder(std::string_view folderUtf8, const InstalledFolders& installed);
