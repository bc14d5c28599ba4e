// The exit statuses of the command line.
#pragma once

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitDataProblem = 1;  // a problem in the data or with a file
inline constexpr int kExitUsage = 2;        // an unknown option, a missing argument
