// The help text "read.me" and the editor "edit.com" belong to the working
// folder; when the current folder has none, the copies installed with the
// program stand in, so that help and editing always work.
#pragma once

#include <string>
#include <string_view>

// The installed copies: the help and the sample in share/batchplan, the
// editor, a program, in libexec/batchplan.
enum class InstalledPart { Data, Programs };

// The folder of the installed copies (UTF-8): beside the executable's
// installation, found from the executable's own place, else the one the
// program was built for; empty when neither exists.
std::string InstalledFilesFolder(InstalledPart part);

// `name` (code page 866, relative to the current folder) when the current
// folder holds it; else its copy in `installedFolder` (UTF-8) when there is
// one; else `name`, so that the caller reports it missing. The result is
// code page 866 like `name`.
std::string ProgramFile(std::string_view name, std::string_view installedFolder);
