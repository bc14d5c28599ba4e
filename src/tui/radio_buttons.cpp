/*
 * Keeps a marked row and a cursor row for a list of texts and turns keys and presses into a
 * choice. User input goes through Choose, which moves both together, while a value set by code
 * goes through SetChoice, which can leave the mark on no row. Draw and CursorPosition read these
 * same two fields.
 */
#include "tui/radio_buttons.h"

#include <stdexcept>

#include "tui/palette.h"

namespace tui {

namespace {
constexpr unsigned char kMark = 0x07;  // a bullet on the text screen
constexpr int kTextColumn = 5;         // " (*) text"
}  // namespace

RadioButtons::RadioButtons(Rect bounds, std::vector<std::string> texts)
    : View(bounds), texts_(std::move(texts)) {
  SetOption(Option::Selectable, true);
}

void RadioButtons::SetChoice(std::int16_t value) {
  value_ = value;
  // The value is kept even when no row has it, but the cursor needs a real row: with 3 texts,
  // SetChoice(7) leaves value 7 and cursor 0.
  cursor_ = value >= 0 && value < Count() ? value : 0;
}

void RadioButtons::SetTransferValue(const FieldValue& value) {
  const auto* choice = std::get_if<std::int16_t>(&value);
  if (choice == nullptr) throw std::invalid_argument("a radio-button cluster takes a 16-bit field");
  SetChoice(*choice);
}

void RadioButtons::Choose(int row) {
  cursor_ = row;
  value_ = static_cast<std::int16_t>(row);
}

void RadioButtons::HandleEvent(Event& event) {
  const int count = Count();
  // Without rows the modulo below would divide by zero.
  if (count == 0) return;
  if (event.Kind == EventKind::Mouse) {
    if (event.Mouse.Action != MouseAction::Press) return;
    const int row = ToLocal(event.Mouse.Where).Y;
    // A press below the last text chooses nothing but is still consumed.
    if (row < count) Choose(row);
    event.Clear();
    return;
  }
  if (event.Kind != EventKind::Key) return;
  if (event.Key == Key::Up || event.Key == Key::Left) {
    // Adding count first keeps the result from going negative: from row 0 of 3, (0 + 3 - 1) % 3
    // wraps to 2.
    Choose((cursor_ + count - 1) % count);
  } else if (event.Key == Key::Down || event.Key == Key::Right) {
    Choose((cursor_ + 1) % count);
  } else if (event.Key == CharKey(' ')) {
    Choose(cursor_);
  } else {
    return;
  }
  event.Clear();
}

void RadioButtons::Draw(Canvas& canvas) {
  for (int y = 0; y < Height(); ++y) {
    RowBuffer row(Width(), {' ', Palette::ClusterNormal});
    if (y < Count()) {
      const Color color =
          IsFocused() && y == cursor_ ? Palette::ClusterFocused : Palette::ClusterNormal;
      row.PutText(1, "( )", color);
      if (y == value_) row.PutChar(2, kMark, color);
      row.PutMarkedText(kTextColumn, texts_[static_cast<std::size_t>(y)], color, color);
    }
    canvas.WriteRow(y, row);
  }
}

std::optional<Point> RadioButtons::CursorPosition() const {
  if (!IsFocused()) return std::nullopt;
  return Point{2, cursor_};
}

}  // namespace tui
