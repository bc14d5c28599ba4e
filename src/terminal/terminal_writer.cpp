#include "terminal/terminal_writer.h"

#include <algorithm>
#include <utility>

namespace terminal {

namespace {

// Relative moves and gap rewrites are tried up to this many cells.
constexpr int kShortMove = 8;

std::string Repeated(const std::string& piece, int times) {
  // Beyond the limit the answer is "", which KeepShorter ignores, so a long move is not built only
  // to be rejected.
  if (piece.empty() || times < 0 || times > kShortMove) return "";
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Keeps the shorter of `best` and a non-empty candidate.
void KeepShorter(std::optional<std::string>& best, std::string candidate) {
  if (!candidate.empty() && (!best || candidate.size() < best->size())) best = std::move(candidate);
}

}  // namespace

TerminalWriter::TerminalWriter(TerminalCaps caps, GlyphSet glyphs, ColorDepth depth)
    : caps_(std::move(caps)), glyphs_(std::move(glyphs)) {
  for (int attr = 0; attr < 256; ++attr) {
    styles_[static_cast<std::size_t>(attr)] = StyleFor(static_cast<Color>(attr), depth);
    graphicStyles_[static_cast<std::size_t>(attr)] =
        StyleFor(static_cast<Color>(attr), depth, Ink::Graphic);
  }
  resetEndsLineDrawing_ =
      !caps_.LineDrawingOff.empty() && caps_.Reset.find(caps_.LineDrawingOff) != std::string::npos;
}

void TerminalWriter::Resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  const std::size_t cells = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  wanted_.assign(cells, Cell{});
  shown_.assign(cells, Cell{});
  dirty_.assign(static_cast<std::size_t>(height_), Columns{});
  // Cached strings depend on positions in the old size; clearing them here keeps the cache from
  // growing with each resize.
  formatted_.clear();
  full_ = true;
}

void TerminalWriter::Put(Position at, std::span<const Cell> cells) {
  if (at.Y < 0 || at.Y >= height_) return;
  // Clips to the row: with at.X = -2 the first two cells are dropped, and with at.X = 78 on a
  // width of 80 only two are kept.
  const int first = std::max(0, -at.X);
  const int end = std::min(static_cast<int>(cells.size()), width_ - at.X);
  for (int i = first; i < end; ++i) Wanted(at.X + i, at.Y) = cells[static_cast<std::size_t>(i)];
  if (first >= end) return;
  Columns& dirty = dirty_[static_cast<std::size_t>(at.Y)];
  // From >= To means that the row has no changes yet; otherwise the range grows to cover both
  // pieces, including any unchanged gap between them.
  if (dirty.From >= dirty.To) {
    dirty = {at.X + first, at.X + end};
  } else {
    dirty = {std::min(dirty.From, at.X + first), std::max(dirty.To, at.X + end)};
  }
}

void TerminalWriter::Invalidate() {
  // The shown grid can stay as it is, since a full frame does not consult it when deciding what to
  // draw.
  full_ = true;
  at_ = {};
  pen_.reset();
  lineDrawing_.reset();
  cursorVisible_.reset();
}

// The returned string is the writer's own buffer, overwritten by the next call. The bytes must
// reach the terminal, since the shown grid already counts them as displayed.
const std::string& TerminalWriter::Frame() {
  out_.clear();
  if (full_) {
    // A clean terminal in the default attributes, the cursor at the top left.
    out_ += caps_.Reset;
    // No colour is recorded after a reset, so the next style that has colours sends both of them.
    pen_ = TerminalStyle{.Foreground = kNoColor, .Background = kNoColor};
    if (resetEndsLineDrawing_) lineDrawing_ = false;
    out_ += caps_.Clear;
    at_ = {0, 0, true, true};
  }
  for (int y = 0; y < height_; ++y) {
    Columns& dirty = dirty_[static_cast<std::size_t>(y)];
    if (full_) {
      DrawRow(y, 0, width_);
    } else if (dirty.From < dirty.To) {
      DrawRow(y, dirty.From, dirty.To);
    }
    dirty = {};
  }
  // Cleared only after the rows, because DrawRow and WriteRun read it.
  full_ = false;
  if (cursor_ && cursor_->X >= 0 && cursor_->Y >= 0 && cursor_->X < width_ &&
      cursor_->Y < height_) {
    MoveTo(cursor_->X, cursor_->Y);
    // An unset value also differs from true, so after Invalidate the cursor's state is sent again.
    if (cursorVisible_ != true) out_ += caps_.CursorNormal;
    cursorVisible_ = true;
  } else if (cursorVisible_ != false) {
    out_ += caps_.CursorHidden;
    cursorVisible_ = false;
  }
  return out_;
}

const std::string& TerminalWriter::Formatted(const std::string& capability, int first, int second) {
  // The key holds the capability's address, not its text, so callers must pass a member of caps_
  // and not a temporary string.
  const FormatKey key{&capability, first, second};
  auto found = formatted_.find(key);
  if (found == formatted_.end())
    found = formatted_.emplace(key, Format(capability, first, second)).first;
  return found->second;
}

void TerminalWriter::DrawRow(int y, int from, int to) {
  int x = from;
  while (x < to) {
    if ((!full_ && Wanted(x, y) == Shown(x, y)) || SkipsLastCell(x, y)) {
      ++x;
      continue;
    }
    x += WriteRun(x, y);
  }
}

// A terminal that wraps at once after the last column would scroll when the
// bottom right cell is written: that cell stays as it is.
bool TerminalWriter::SkipsLastCell(int x, int y) const {
  return caps_.AutoMargins && !caps_.EatsNewlineGlitch && x == width_ - 1 && y == height_ - 1;
}

int TerminalWriter::WriteRun(int x, int y) {
  const Cell cell = Wanted(x, y);
  const Glyph& glyph = glyphs_[cell.Char];
  MoveTo(x, y);
  SetStyle(StyleOf(cell));
  SetLineDrawing(glyph.LineDrawing);
  int count = 1;
  // Only ASCII (and the line-drawing set's letters) is repeated: a terminal
  // in an 8-bit code set need not repeat its other characters.
  if (!caps_.Repeat.empty() && glyph.Bytes.size() == 1 &&
      static_cast<unsigned char>(glyph.Bytes[0]) < 0x80) {
    int end = x + 1;
    while (end < width_ && Wanted(end, y) == cell && !SkipsLastCell(end, y)) ++end;
    // Cells at the end of the run that the terminal already shows stay.
    while (!full_ && end > x + 1 && Shown(end - 1, y) == cell) --end;
    count = end - x;
  }
  std::string repeat;
  if (count > 1)
    repeat = Formatted(caps_.Repeat, static_cast<unsigned char>(glyph.Bytes[0]), count);
  if (count > 1 && !repeat.empty() && repeat.size() < static_cast<std::size_t>(count)) {
    out_ += repeat;
  } else {
    count = 1;
    out_ += glyph.Bytes;
  }
  std::fill_n(shown_.begin() + y * width_ + x, count, cell);
  Advanced(x + count - 1, y);
  return count;
}

// The cursor after a character written at column x.
void TerminalWriter::Advanced(int x, int y) {
  if (x + 1 < width_) {
    at_ = {x + 1, y, true, true};
  } else if (!caps_.AutoMargins) {
    // Without automatic margins the cursor stays on the last column.
    at_ = {x, y, true, true};
  } else if (caps_.EatsNewlineGlitch) {
    at_ = {0, y, false, true};  // waiting at the margin: only absolute columns
  } else if (y + 1 < height_) {
    at_ = {0, y + 1, true, true};
  } else {
    at_ = {};
  }
}

void TerminalWriter::MoveTo(int x, int y) {
  if (at_.XKnown && at_.YKnown && at_.X == x && at_.Y == y) return;
  std::optional<std::string> best;
  // The absolute move is the first candidate, and KeepShorter replaces it only with something
  // strictly shorter, so it wins ties.
  KeepShorter(best, Formatted(caps_.CursorAddress, y, x));
  if (x == 0 && y == 0) KeepShorter(best, caps_.Home);
  if (at_.YKnown) {
    const std::string horizontal = Horizontal(x, y);
    const std::string vertical = Vertical(y);
    // An empty string can mean either that no move is needed or that none exists; these two tests
    // tell the cases apart, so that half a move is not sent as a whole one.
    const bool reachesRow = at_.Y == y || !vertical.empty();
    const bool reachesColumn = (at_.XKnown && at_.X == x) || !horizontal.empty();
    if (reachesRow && reachesColumn) KeepShorter(best, horizontal + vertical);
  }
  if (best) out_ += *best;
  at_ = {x, y, true, true};
}

// The cheapest move from the cursor's column to x, on the cursor's row; ""
// when there is none.
std::string TerminalWriter::Horizontal(int x, int y) {
  if (at_.XKnown && at_.X == x) return "";
  std::optional<std::string> best;
  KeepShorter(best, Formatted(caps_.ColumnAddress, x));
  if (!caps_.CarriageReturn.empty()) {
    if (x == 0) return caps_.CarriageReturn;
    KeepShorter(best, caps_.CarriageReturn + Formatted(caps_.RightBy, x));
    if (const std::string right = Repeated(caps_.Right, x); !right.empty()) {
      KeepShorter(best, caps_.CarriageReturn + right);
    }
  }
  if (at_.XKnown) {
    const int dx = x - at_.X;
    if (dx > 0) {
      KeepShorter(best, Formatted(caps_.RightBy, dx));
      KeepShorter(best, Repeated(caps_.Right, dx));
      // Rewriting cells that already show what is wanted, in the current
      // attributes, is often shorter than any move.
      if (at_.Y == y && dx <= kShortMove && pen_) {
        std::string gap;
        bool fits = true;
        for (int i = at_.X; i < x && fits; ++i) {
          const Cell cell = Shown(i, y);
          const Glyph& glyph = glyphs_[cell.Char];
          fits = StyleOf(cell) == *pen_ && lineDrawing_ == glyph.LineDrawing;
          gap += glyph.Bytes;
        }
        if (fits) KeepShorter(best, gap);
      }
    } else if (dx < 0) {
      KeepShorter(best, Formatted(caps_.LeftBy, -dx));
      KeepShorter(best, Repeated(caps_.Left, -dx));
    }
  }
  return best.value_or("");
}

// The cheapest move from the cursor's row to y, keeping the column; "" when
// there is none or none is needed.
std::string TerminalWriter::Vertical(int y) {
  // Needs a known row; MoveTo calls it only then.
  const int dy = y - at_.Y;
  if (dy == 0) return "";
  std::optional<std::string> best;
  KeepShorter(best, Formatted(caps_.RowAddress, y));
  KeepShorter(best, dy > 0 ? Repeated(caps_.Down, dy) : Repeated(caps_.Up, -dy));
  return best.value_or("");
}

// Frames, blocks and shades need less contrast than text.
const TerminalStyle& TerminalWriter::StyleOf(const Cell& cell) const {
  return (glyphs_[cell.Char].Graphic ? graphicStyles_ : styles_)[cell.Attr];
}

void TerminalWriter::SetStyle(const TerminalStyle& style) {
  if (pen_ && *pen_ == style) return;
  // Bold, reverse and underline are switched off only by a full reset. Dropping bold therefore
  // also loses the colours, and both are sent again below even if they did not change.
  const bool resets = !pen_ || (pen_->Bold && !style.Bold) || (pen_->Reverse && !style.Reverse) ||
                      (pen_->Underline && !style.Underline);
  if (resets) {
    out_ += caps_.Reset;
    pen_ = TerminalStyle{.Foreground = kNoColor, .Background = kNoColor};
    if (resetEndsLineDrawing_) lineDrawing_ = false;
  }
  // pen_ has a value from here on, because an unset one forces the reset above.
  if (style.Bold && !pen_->Bold) out_ += caps_.Bold;
  if (style.Reverse && !pen_->Reverse) out_ += caps_.Reverse;
  if (style.Underline && !pen_->Underline) out_ += caps_.Underline;
  if (style.Foreground != pen_->Foreground) AppendColor(caps_.Foreground, 38, style.Foreground);
  if (style.Background != pen_->Background) AppendColor(caps_.Background, 48, style.Background);
  pen_ = style;
}

void TerminalWriter::AppendColor(const std::string& capability, int sgrBase, int color) {
  // This test must come first: kNoColor is -1, which has every bit set and would pass for an RGB
  // value.
  if (color == kNoColor) return;
  if ((color & kRgb) != 0) {
    // The RGB form is written out directly, as the capability is given only colour indexes here:
    // 0xAA5500 as foreground gives ESC "[38;2;170;85;0m".
    out_ += "\x1b[" + std::to_string(sgrBase) + ";2;" + std::to_string((color >> 16) & 0xFF) + ";" +
            std::to_string((color >> 8) & 0xFF) + ";" + std::to_string(color & 0xFF) + "m";
  } else {
    out_ += Formatted(capability, color);
  }
}

void TerminalWriter::SetLineDrawing(bool on) {
  // An unset state equals neither value, so the first call after Invalidate sends the switch.
  if (lineDrawing_ == on) return;
  out_ += on ? caps_.LineDrawingOn : caps_.LineDrawingOff;
  lineDrawing_ = on;
}

}  // namespace terminal
