#include "tui/list_view.h"

#include <algorithm>
#include <utility>

#include "tui/application.h"
#include "tui/palette.h"

namespace tui {

namespace {
constexpr unsigned char kMore = 0x10;  // a triangle: the text goes on
constexpr Millis kDoubleClick{500};
constexpr int kWheelRows = 3;
}  // namespace

ListView::ListView(Rect bounds, PickAction onPick) : View(bounds), onPick_(std::move(onPick)) {
  SetOption(Option::Selectable, true);
}

void ListView::SetRows(std::vector<ListRow> rows) {
  rows_ = std::move(rows);
  selected_ = 0;
  firstShown_ = 0;
  pressedRow_ = -1;
}

void ListView::SetSelected(int row) {
  if (rows_.empty()) return;
  selected_ = std::clamp(row, 0, Count() - 1);
  const int height = std::max(Height(), 1);
  if (selected_ < firstShown_) firstShown_ = selected_;
  if (selected_ >= firstShown_ + height) firstShown_ = selected_ - height + 1;
}

void ListView::HandleMouse(Event& event) {
  const MouseAction action = event.Mouse.Action;
  if (action == MouseAction::WheelUp || action == MouseAction::WheelDown) {
    SetSelected(selected_ + (action == MouseAction::WheelUp ? -kWheelRows : kWheelRows));
    event.Clear();
    return;
  }
  if (action != MouseAction::Press) return;
  const int row = firstShown_ + ToLocal(event.Mouse.Where).Y;
  if (row >= Count()) {
    event.Clear();
    return;
  }
  const Millis now = OwningApplication(*this).Now();
  const bool second = row == pressedRow_ && now - pressedAt_ <= kDoubleClick;
  SetSelected(row);
  pressedRow_ = second ? -1 : row;
  pressedAt_ = now;
  event.Clear();
  if (second && onPick_) onPick_(row, event);
}

void ListView::HandleEvent(Event& event) {
  if (event.Kind == EventKind::Mouse) return HandleMouse(event);
  if (event.Kind != EventKind::Key || rows_.empty()) return;
  const int page = std::max(Height() - 1, 1);
  switch (event.Key) {
    case Key::Up:
      SetSelected(selected_ - 1);
      break;
    case Key::Down:
      SetSelected(selected_ + 1);
      break;
    case Key::PgUp:
      SetSelected(selected_ - page);
      break;
    case Key::PgDn:
      SetSelected(selected_ + page);
      break;
    case Key::Home:
      SetSelected(0);
      break;
    case Key::End:
      SetSelected(Count() - 1);
      break;
    case Key::Enter:
      event.Clear();
      if (onPick_) onPick_(selected_, event);
      return;
    default:
      return;
  }
  event.Clear();
}

void ListView::Draw(Canvas& canvas) {
  for (int y = 0; y < Height(); ++y) {
    const int index = firstShown_ + y;
    const bool selected = index == Selected();
    const Color color = !selected     ? Palette::ListNormal
                        : IsFocused() ? Palette::ListFocused
                                      : Palette::ListSelected;
    RowBuffer row(Width(), {' ', color});
    if (index < Count()) {
      const ListRow& shown = rows_[static_cast<std::size_t>(index)];
      const int noteX = Width() - 1 - static_cast<int>(shown.Note.size());
      const int room = (shown.Note.empty() ? Width() - 1 : noteX - 1) - 1;
      if (static_cast<int>(shown.Text.size()) <= room) {
        row.PutText(1, shown.Text, color);
      } else if (room > 0) {
        row.PutText(1, std::string_view(shown.Text).substr(0, static_cast<std::size_t>(room - 1)),
                    color);
        row.PutChar(room, kMore, color);
      }
      if (!shown.Note.empty()) row.PutText(noteX, shown.Note, color);
    }
    canvas.WriteRow(y, row);
  }
}

std::optional<Point> ListView::CursorPosition() const {
  if (!IsFocused() || rows_.empty()) return std::nullopt;
  return Point{1, selected_ - firstShown_};
}

}  // namespace tui
