/*
 * Sizes, draws and hit-tests a framed item list. Row 0 is the top edge and item i is on row i + 1,
 * a mapping that BoundsFor, ItemOnRow and Draw share and must keep in step.
 */
#include "tui/menu_box.h"

#include <algorithm>

#include "tui/hotkey_text.h"
#include "tui/palette.h"

namespace tui {

namespace {
constexpr unsigned char kTopLeft = 0xDA, kTopRight = 0xBF, kBottomLeft = 0xC0, kBottomRight = 0xD9,
                        kHorizontal = 0xC4, kVertical = 0xB3, kTeeRight = 0xC3, kTeeLeft = 0xB4;
}  // namespace

// Only a pointer to the submenu is kept, so the submenu must outlive the box and stay where it is
// in memory.
MenuBox::MenuBox(Rect bounds, const Submenu& submenu) : View(bounds), submenu_(&submenu) {}

Rect MenuBox::BoundsFor(const Submenu& submenu, int column, int screenWidth) {
  int textWidth = 0, keyWidth = 0;
  for (const MenuItem& item : submenu.Items) {
    textWidth = std::max(textWidth, ShownLength(item.Text));
    keyWidth = std::max(keyWidth, static_cast<int>(item.KeyLabel.size()));
  }
  // The 4 covers the two frame columns and a blank inside each; the 2 separates texts from key
  // labels. With a longest text of 10 and a longest label of 6 the width is 22: text from column
  // 2, labels ending at column 19.
  const int width = textWidth + keyWidth + (keyWidth > 0 ? 2 : 0) + 4;
  // A box that would cross the right edge moves left: width 22 at column 70 of 80 starts at 58.
  // One wider than the screen starts at 0.
  const int x1 = std::max(std::min(column, screenWidth - width), 0);
  // The top is row 1, below a bar on row 0; the caller shifts it for a bar elsewhere. The height
  // is the item count plus two edge rows.
  return {x1, 1, x1 + width, 1 + static_cast<int>(submenu.Items.size()) + 2};
}

std::optional<int> MenuBox::ItemOnRow(int y) const {
  const int index = y - 1;
  if (index < 0 || index >= static_cast<int>(submenu_->Items.size())) return std::nullopt;
  if (submenu_->Items[static_cast<std::size_t>(index)].IsSeparator()) return std::nullopt;
  return index;
}

void MenuBox::Draw(Canvas& canvas) {
  const int w = Width();
  RowBuffer edge(w, {kHorizontal, Palette::MenuNormal});
  edge.PutChar(0, kTopLeft, Palette::MenuNormal);
  edge.PutChar(w - 1, kTopRight, Palette::MenuNormal);
  canvas.WriteRow(0, edge);
  int y = 1;
  for (const MenuItem& item : submenu_->Items) {
    RowBuffer row(w, {' ', Palette::MenuNormal});
    if (item.IsSeparator()) {
      row.Fill(1, w - 2, {kHorizontal, Palette::MenuNormal});
      row.PutChar(0, kTeeRight, Palette::MenuNormal);
      row.PutChar(w - 1, kTeeLeft, Palette::MenuNormal);
    } else {
      // Row y holds item y - 1. An empty selected_ matches none.
      const bool selected = selected_ == y - 1;
      const Color color = selected ? Palette::MenuSelected : Palette::MenuNormal;
      row.Fill(1, w - 2, {' ', color});
      row.PutMarkedText(2, item.Text, color,
                        selected ? Palette::MenuSelectedHotkey : Palette::MenuHotkey);
      row.PutText(w - 2 - static_cast<int>(item.KeyLabel.size()), item.KeyLabel, color);
      row.PutChar(0, kVertical, Palette::MenuNormal);
      row.PutChar(w - 1, kVertical, Palette::MenuNormal);
    }
    canvas.WriteRow(y++, row);
  }
  // The top edge's buffer is used again with new corners; y is now the row after the last item.
  edge.PutChar(0, kBottomLeft, Palette::MenuNormal);
  edge.PutChar(w - 1, kBottomRight, Palette::MenuNormal);
  canvas.WriteRow(y, edge);
}

}  // namespace tui
