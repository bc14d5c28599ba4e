// The word to the user on the first run in a working folder that the run
// command has just made: shown on the status line when the screen first
// shows, since what the run command printed before is hidden by then.
#pragma once

#include <string>
#include <string_view>

// The environment variable through which the run command names the folder
// it made (UTF-8).
inline constexpr const char* kNewWorkFolderVariable = "BATCHPLAN_NEW_WORK_FOLDER";

// "~/batchplan - новая рабочая папка" in code page 866: the folder under the
// home folder `home` (none: left as it is) written from "~". A name that
// code page 866 cannot show is left out.
std::string NewWorkFolderNotice(std::string_view folderUtf8, std::string_view home);
