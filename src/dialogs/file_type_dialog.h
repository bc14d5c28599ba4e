// The file type dialog of the view and edit requests: one radio button per
// kind of file (`labels`, code page 866). It opens on `choice` (the kind
// chosen last, or that of the result written last); Ok sets `choice` to the
// marked button and returns true, Cancel leaves it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tui/application.h"

bool FileTypeDialog(tui::Application& app, const std::vector<std::string>& labels,
                    std::int16_t& choice);
