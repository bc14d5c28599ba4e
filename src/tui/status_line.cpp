/*
 * Lays out the key texts of one help context from the left and a second text flush right, and
 * rewrites key and mouse events in place. Drawing, key matching and hit testing all take their
 * keys from ShownKeys(), so a new context switches the three together.
 */
#include "tui/status_line.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "tui/group.h"
#include "tui/hotkey_text.h"
#include "tui/palette.h"

namespace tui {

namespace {
constexpr int kFirstColumn = 1, kGap = 2;
}  // namespace

StatusLine::StatusLine(Rect bounds, std::vector<StatusDef> defs)
    : View(bounds), defs_(std::move(defs)) {
  SetOption(Option::PreProcess, true);
}

void StatusLine::SetRightText(std::string cp866Text) { rightText_ = std::move(cp866Text); }

void StatusLine::SetHint(std::optional<std::string> cp866Hint) { hint_ = std::move(cp866Hint); }

// The first definition that covers the context wins, both ends of its range included, so the order
// of overlapping definitions matters.
const std::vector<StatusKey>& StatusLine::KeysFor(std::uint16_t helpContext) const {
  // Static, because the caller gets a reference that must outlive this call.
  static const std::vector<StatusKey> kNone;
  for (const StatusDef& def : defs_) {
    if (helpContext >= def.MinContext && helpContext <= def.MaxContext) return def.Keys;
  }
  return kNone;
}

const std::vector<StatusKey>& StatusLine::ShownKeys() const { return KeysFor(context_); }

const StatusKey* StatusLine::KeyAt(Point screen) const {
  const Point local = ToLocal(screen);
  if (local.Y != 0) return nullptr;
  // Must step through the columns as Draw does: shown lengths of 6 and 8 give columns 1..6 and
  // 9..16, and the gap at 7..8 belongs to no key.
  int column = kFirstColumn;
  for (const StatusKey& key : ShownKeys()) {
    const int length = ShownLength(key.Text);
    if (local.X >= column && local.X < column + length) return &key;
    column += length + kGap;
  }
  return nullptr;
}

void StatusLine::Draw(Canvas& canvas) {
  RowBuffer row(Width(), {' ', Palette::MenuNormal});
  int column = kFirstColumn;
  for (const StatusKey& key : ShownKeys()) {
    column = row.PutMarkedText(column, key.Text, Palette::MenuNormal, Palette::MenuHotkey) + kGap;
  }
  const std::string& right = hint_ ? *hint_ : rightText_;
  // Where the text would reach the keys, its start is left out: a long file
  // name keeps its end.
  const std::size_t room = static_cast<std::size_t>(std::max(0, Width() - kFirstColumn - column));
  // `column` already includes a gap: with width 80 and column 60, room is 19, so a 25-byte text
  // shows its last 19 from column 60.
  const std::size_t shown = std::min(right.size(), room);
  const std::string_view tail = std::string_view(right).substr(right.size() - shown);
  row.PutText(Width() - kFirstColumn - static_cast<int>(shown), tail, Palette::MenuNormal);
  canvas.WriteRow(0, row);
}

void StatusLine::HandleEvent(Event& event) {
  if (event.Kind == EventKind::Key) {
    for (const StatusKey& key : ShownKeys()) {
      if (key.Key != 0 && key.Cmd != 0 && key.Key == event.Key) {
        event = Event::CommandEvent(key.Cmd, this);
        return;
      }
    }
  } else if (event.Kind == EventKind::Mouse) {
    if (event.Mouse.Action == MouseAction::Press) {
      held_ = KeyAt(event.Mouse.Where);
      event.Clear();
    } else if (event.Mouse.Action == MouseAction::Release) {
      const StatusKey* key = KeyAt(event.Mouse.Where);
      // Compares addresses within defs_, so a release on another key, or after a switch to another
      // definition, matches nothing.
      if (key != nullptr && key == held_) {
        event = key->Cmd != 0 ? Event::CommandEvent(key->Cmd, this) : Event::KeyPress(key->Key);
      } else {
        event.Clear();
      }
      held_ = nullptr;
    }
  }
}

}  // namespace tui
