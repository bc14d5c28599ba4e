// The system's reason for a failed file operation, in the program's words
// (messages/failure_texts.h: SystemReasonText), as UTF-8.
#pragma once

#include <string>

// The reason for `systemError` (an errno value) in UTF-8; empty for 0.
std::string SystemReason(int systemError);

// Why a result could not be written under `utf8Name`, found after the fact
// from the name and its folder (a folder, no folder, no right to write, a
// full disk); 0 when nothing there explains it.
int WriteFailureCause(const std::string& utf8Name);
