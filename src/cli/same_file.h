// A result never goes over a file the command reads: the output and an
// input are compared as files on the disk (device and inode, whatever links
// or spellings lead to them), before anything is written.
#pragma once

#include "cli/file_name.h"

// kExitUsage, after the message, when `output` is the same file as `input`;
// kExitSuccess (0) otherwise, also for standard output or a new name.
int RefuseOverInput(const FileName& input, const FileName& output);
