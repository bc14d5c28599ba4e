/*
 * Edits one row of single-byte characters. HandleEvent turns keys and presses into edits of text_,
 * and MoveCursor then brings cursor_ and firstShown_ back into range, so each change of the text
 * has to be followed by it or by a reset of both. Draw and CursorPosition rely on that state.
 * allSelected_ marks the text as one block that the next typed character or deletion replaces.
 */
#include "tui/input_line.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "tui/palette.h"

namespace tui {

namespace {
constexpr unsigned char kLeftArrow = 0x11, kRightArrow = 0x10;
}  // namespace

InputLine::InputLine(Rect bounds, int maxLength)
    : View(bounds), maxLength_(std::max(maxLength, 0)) {
  SetOption(Option::Selectable, true);
}

void InputLine::SetText(std::string text) {
  if (static_cast<int>(text.size()) > maxLength_) text.resize(static_cast<std::size_t>(maxLength_));
  text_ = std::move(text);
  firstShown_ = 0;
  cursor_ = 0;
  allSelected_ = false;
  // A focused line selects its new text at once and puts the cursor at its end, as if it had just
  // got the focus.
  if (IsFocused()) OnFocusChanged();
}

void InputLine::SetTextForTyping(std::string text) {
  SetText(std::move(text));
  // Undoes the selection that SetText makes in a focused line; otherwise the first typed character
  // would replace the text.
  allSelected_ = false;
  MoveCursor(static_cast<int>(text_.size()));
}

void InputLine::SetTransferValue(const FieldValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  if (text == nullptr) throw std::invalid_argument("an input line takes a text field");
  SetText(*text);
}

// One column at each end is kept for the arrow marks. At least one remains, so that the scrolling
// has a column to work with.
int InputLine::TextColumns() const { return std::max(Width() - 2, 1); }

void InputLine::MoveCursor(int index) {
  const int length = static_cast<int>(text_.size());
  cursor_ = std::clamp(index, 0, length);
  const int columns = TextColumns();
  if (cursor_ < firstShown_) firstShown_ = cursor_;
  // The cursor may stand after the last character, which takes a column too. With 8 columns and 20
  // characters, End gives 20 - 8 + 1 = 13; a Backspace then lowers the limit below to 19 + 1 - 8 =
  // 12, and the text moves right by one.
  if (cursor_ >= firstShown_ + columns) firstShown_ = cursor_ - columns + 1;
  // Keep the line filled when the text is long enough.
  firstShown_ = std::min(firstShown_, std::max(0, length + 1 - columns));
}

void InputLine::DeleteSelection() {
  text_.clear();
  allSelected_ = false;
  MoveCursor(0);
}

void InputLine::Type(unsigned char character) {
  if (allSelected_) DeleteSelection();
  const int length = static_cast<int>(text_.size());
  // Overwriting at the end has nothing to replace, so it appends. The maximum length stops only
  // characters that lengthen the text.
  if (insertMode_ || cursor_ == length) {
    if (length >= maxLength_) return;
    text_.insert(text_.begin() + cursor_, static_cast<char>(character));
  } else {
    text_[static_cast<std::size_t>(cursor_)] = static_cast<char>(character);
  }
  MoveCursor(cursor_ + 1);
}

void InputLine::HandleEvent(Event& event) {
  if (event.Kind == EventKind::Mouse) {
    if (event.Mouse.Action != MouseAction::Press) return;
    allSelected_ = false;
    // Text starts at column 1, hence the - 1: with firstShown_ = 3, column 5 gives index 7, and
    // the left arrow's column gives 2, which scrolls back by one.
    MoveCursor(firstShown_ + ToLocal(event.Mouse.Where).X - 1);
    event.Clear();
    return;
  }
  if (event.Kind != EventKind::Key) return;
  const KeyCode key = event.Key;
  const int length = static_cast<int>(text_.size());
  if (key == Key::Left || key == Key::Right || key == Key::Home || key == Key::End) {
    allSelected_ = false;
    MoveCursor(key == Key::Left    ? cursor_ - 1
               : key == Key::Right ? cursor_ + 1
               : key == Key::Home  ? 0
                                   : length);
  } else if (key == Key::Backspace || key == Key::Del) {
    if (allSelected_) {
      DeleteSelection();
    } else if (key == Key::Backspace && cursor_ > 0) {
      text_.erase(static_cast<std::size_t>(cursor_ - 1), 1);
      MoveCursor(cursor_ - 1);
    } else if (key == Key::Del && cursor_ < length) {
      text_.erase(static_cast<std::size_t>(cursor_), 1);
      // The index stays the same, but the shorter text may need a new firstShown_.
      MoveCursor(cursor_);
    }
  } else if (key == Key::Ins) {
    insertMode_ = !insertMode_;
  } else if (auto character = CharOfKey(key); character && *character >= 0x20) {
    Type(*character);
  } else {
    // Keys such as Tab, Enter and the function keys stay unhandled, so that other views can still
    // take them.
    return;
  }
  event.Clear();
}

void InputLine::Draw(Canvas& canvas) {
  const bool selected = allSelected_ && IsFocused();
  RowBuffer row(Width(), {' ', Palette::InputNormal});
  const int columns = TextColumns();
  const Color textColor = selected ? Palette::InputSelected : Palette::InputNormal;
  row.PutText(
      1,
      std::string_view(text_).substr(std::min(static_cast<std::size_t>(firstShown_), text_.size()),
                                     static_cast<std::size_t>(columns)),
      textColor);
  if (firstShown_ > 0) row.PutChar(0, kLeftArrow, Palette::InputArrows);
  if (static_cast<int>(text_.size()) - firstShown_ > columns) {
    row.PutChar(Width() - 1, kRightArrow, Palette::InputArrows);
  }
  canvas.WriteRow(0, row);
}

std::optional<Point> InputLine::CursorPosition() const {
  if (!IsFocused()) return std::nullopt;
  return Point{1 + cursor_ - firstShown_, 0};
}

void InputLine::OnFocusChanged() {
  allSelected_ = IsFocused();
  // Losing the focus clears the selection but leaves cursor and scroll position where they were.
  if (allSelected_) MoveCursor(static_cast<int>(text_.size()));
}

}  // namespace tui
