// The drop-down box of an open submenu: a framed list of items with their key
// labels at the right end and separator lines. It only draws; the menu bar
// handles the keys and the mouse.
#pragma once

#include <optional>

#include "tui/menu_item.h"
#include "tui/view.h"

namespace tui {

class MenuBox : public View {
 public:
  MenuBox(Rect bounds, const Submenu& submenu);

  // The rectangle of a box for a submenu whose title is at `column`, inside
  // a screen of `screenWidth` columns.
  static Rect BoundsFor(const Submenu& submenu, int column, int screenWidth);
  // The item on a row of the box (in box coordinates), if it is one.
  std::optional<int> ItemOnRow(int y) const;
  void SetSelected(std::optional<int> item) { selected_ = item; }

  void Draw(Canvas& canvas) override;

 private:
  const Submenu* submenu_;
  std::optional<int> selected_;
};

}  // namespace tui
