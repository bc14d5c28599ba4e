#include "tui/radio_buttons.h"

#include <algorithm>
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

int RadioButtons::Columns() const {
  const int rows = std::max(Height(), 1);
  return std::max((Count() + rows - 1) / rows, 1);
}

Point RadioButtons::PlaceOf(int button) const {
  const int rows = std::max(Height(), 1);
  return {button / rows * (Width() / Columns()), button % rows};
}

void RadioButtons::Choose(int row) {
  cursor_ = row;
  value_ = static_cast<std::int16_t>(row);
}

void RadioButtons::HandleEvent(Event& event) {
  const int count = Count();
  if (count == 0) return;
  if (event.Kind == EventKind::Mouse) {
    if (event.Mouse.Action != MouseAction::Press) return;
    const Point where = ToLocal(event.Mouse.Where);
    const int column = std::min(where.X / std::max(Width() / Columns(), 1), Columns() - 1);
    const int button = column * std::max(Height(), 1) + where.Y;
    if (where.Y < Height() && button < count) Choose(button);
    event.Clear();
    return;
  }
  if (event.Kind != EventKind::Key) return;
  // Left and Right go a column over where there are several.
  const int across = Columns() > 1 ? Height() : 1;
  if (event.Key == Key::Up) {
    Choose((cursor_ + count - 1) % count);
  } else if (event.Key == Key::Down) {
    Choose((cursor_ + 1) % count);
  } else if (event.Key == Key::Left) {
    Choose(cursor_ >= across ? cursor_ - across : (cursor_ + count - 1) % count);
  } else if (event.Key == Key::Right) {
    Choose(cursor_ + across < count ? cursor_ + across : (cursor_ + 1) % count);
  } else if (event.Key == CharKey(' ')) {
    Choose(cursor_);
  } else {
    return;
  }
  event.Clear();
}

void RadioButtons::Draw(Canvas& canvas) {
  const int rows = std::max(Height(), 1);
  for (int y = 0; y < Height(); ++y) {
    RowBuffer row(Width(), {' ', Palette::ClusterNormal});
    for (int button = y; button < Count(); button += rows) {
      const int x = PlaceOf(button).X;
      const Color color =
          IsFocused() && button == cursor_ ? Palette::ClusterFocused : Palette::ClusterNormal;
      row.PutText(x + 1, "( )", color);
      if (button == value_) row.PutChar(x + 2, kMark, color);
      row.PutMarkedText(x + kTextColumn, texts_[static_cast<std::size_t>(button)], color, color);
    }
    canvas.WriteRow(y, row);
  }
}

std::optional<Point> RadioButtons::CursorPosition() const {
  if (!IsFocused()) return std::nullopt;
  const Point at = PlaceOf(cursor_);
  return Point{at.X + 2, at.Y};
}

}  // namespace tui
