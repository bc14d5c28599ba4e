// File system names (UTF-8) as the writers need them.
#pragma once

#include <string>

// The folder part of a path, for a file beside it: "." for a bare name.
std::string FolderOf(const std::string& path);

// The name a path leads to once its symbolic links are followed, each
// relative link from the folder of the link; the path itself when it is no
// link or does not exist (a link to a missing file leads to that name).
std::string FollowLinks(const std::string& path);
