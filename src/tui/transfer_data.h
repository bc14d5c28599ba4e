// The record through which a dialog's data controls are filled and read
// back: one field per data control in insertion order, a text for an input
// line and a 16-bit choice for a radio-button cluster.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace tui {

using FieldValue = std::variant<std::string, std::int16_t>;
using TransferData = std::vector<FieldValue>;

}  // namespace tui
