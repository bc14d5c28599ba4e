// The menu tree: submenus of items and separator lines. Texts are code page
// 866 and may hold "~" markers around a hot letter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tui/event.h"
#include "tui/keys.h"

namespace tui {

struct MenuItem {
  std::string Text;      // empty for a separator line
  std::string KeyLabel;  // shown at the right end
  KeyCode Key = 0;       // chooses the item directly (0: none)
  Command Cmd = 0;
  std::uint16_t HelpContext = 0;

  static MenuItem Separator() { return {}; }
  bool IsSeparator() const { return Text.empty(); }
};

struct Submenu {
  std::string Text;
  std::uint16_t HelpContext = 0;
  std::vector<MenuItem> Items;
};

}  // namespace tui
