/*
 * Draws a framed window and turns keys and mouse events into moves, resizes, close requests and
 * focus changes. Draw paints the frame first and the children over it, since the standard scroll
 * bars are children that lie on the frame edges. Events go to the group before the frame, except
 * that a keyboard move takes the keys first. A mouse press sets drag_, drag events act on it and
 * the release clears it, while moveFrom_ holds the starting bounds of a keyboard move.
 */
#include "tui/window.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "tui/palette.h"

namespace tui {

namespace {

struct FrameGlyphs {
  unsigned char TopLeft, TopRight, BottomLeft, BottomRight, Horizontal, Vertical;
};
constexpr FrameGlyphs kSingle{0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3};
constexpr FrameGlyphs kDouble{0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA};
constexpr unsigned char kCloseMark = 0xFE;
// kCloseX2 is one past the control, which covers columns 2..4.
constexpr int kCloseX1 = 2, kCloseX2 = 5;  // "[■]" on the top row

// `text` with a blank either side from column `x` of a frame row; returns
// the column after it.
int PutBlanked(RowBuffer& row, int x, std::string_view text, Color color) {
  return row.PutText(row.PutText(row.PutText(x, " ", color), text, color), " ", color);
}

}  // namespace

Window::Window(Rect bounds, std::string title, int number)
    : Group(bounds), title_(std::move(title)), number_(number) {
  SetOption(Option::Selectable | Option::TopSelect | Option::Shadow, true);
}

Window::FrameColors Window::Colors() const {
  return {Palette::WindowFrame, Palette::WindowActiveFrame, Palette::WindowTitle,
          Palette::WindowIcons, Palette::WindowInterior};
}

ScrollBar* Window::StandardScrollBar(Orientation orientation, bool handleKeyboard) {
  const int w = Width(), h = Height();
  const bool vertical = orientation == Orientation::Vertical;
  // The corners stay free: in a 40 by 20 window the vertical bar takes column 39, rows 1..18, and
  // the horizontal one row 19, columns 2..37.
  auto bar = std::make_unique<ScrollBar>(
      vertical ? Rect{w - 1, 1, w, h - 1} : Rect{2, h - 1, w - 2, h}, orientation);
  // The vertical bar moves with the right edge and stretches with the bottom one; the horizontal
  // bar does the reverse. The edge without a flag stays put.
  bar->SetGrowMode(vertical ? Grow::LoX | Grow::HiX | Grow::HiY
                            : Grow::LoY | Grow::HiY | Grow::HiX);
  bar->SetKeyboardHandling(handleKeyboard);
  bar->SetVisible(IsFocused());
  // The group takes ownership on Insert; this list keeps plain pointers, so a standard bar has to
  // stay alive as long as the window uses the list.
  standardBars_.push_back(bar.get());
  return Insert(std::move(bar));
}

void Window::OnFocusChanged() {
  for (ScrollBar* bar : standardBars_) bar->SetVisible(IsFocused());
  // Losing the focus ends a keyboard move where the window stands; only Esc puts it back.
  if (!IsFocused()) moveFrom_.reset();
}

void Window::StartKeyboardMove() {
  // A second call during a move keeps the first start, so Esc still returns there.
  if (!moveFrom_) moveFrom_ = Bounds();
}

void Window::HandleMoveKey(KeyCode key) {
  const Rect area = DesktopArea();
  const Rect b = Bounds();
  Point move, grow;
  switch (key) {
    case Key::Enter:
      // Each arrow has already been applied, so keeping the place only means forgetting the start.
      moveFrom_.reset();
      return;
    case Key::Esc:
      SetBounds(*moveFrom_);
      moveFrom_.reset();
      return;
    case Key::Left:
      move = {-1, 0};
      break;
    case Key::Right:
      move = {1, 0};
      break;
    case Key::Up:
      move = {0, -1};
      break;
    case Key::Down:
      move = {0, 1};
      break;
    case Key::ShiftLeft:
      grow = {-1, 0};
      break;
    case Key::ShiftRight:
      grow = {1, 0};
      break;
    case Key::ShiftUp:
      grow = {0, -1};
      break;
    case Key::ShiftDown:
      grow = {0, 1};
      break;
    default:
      return;
  }
  if (move != Point{0, 0}) {
    // With a desktop 80 wide and a window 30 wide, X1 stays in 0..50. The inner max keeps the
    // upper limit from falling below 0 when the window is larger than the desktop, as std::clamp
    // needs ordered limits.
    MoveTo({std::clamp(b.X1 + move.X, 0, std::max(area.Width() - Width(), 0)),
            std::clamp(b.Y1 + move.Y, 0, std::max(area.Height() - Height(), 0))});
  } else if (resizable_) {
    // The upper limit is never below the minimum: at X1 70 on a desktop 80 wide only 10 columns
    // remain, yet the width becomes 16.
    const int width =
        std::clamp(Width() + grow.X, MinimumSize().X, std::max(area.X2 - b.X1, MinimumSize().X));
    const int height =
        std::clamp(Height() + grow.Y, MinimumSize().Y, std::max(area.Y2 - b.Y1, MinimumSize().Y));
    SetBounds({b.X1, b.Y1, b.X1 + width, b.Y1 + height});
  }
}

void Window::Draw(Canvas& canvas) {
  DrawFrame(canvas);
  DrawChildren(canvas);
}

void Window::DrawFrame(Canvas& canvas) {
  const FrameColors colors = Colors();
  const bool active = IsFocused();
  const FrameGlyphs& glyph = active ? kDouble : kSingle;
  // While it moves from the keyboard, the frame takes the icons' colour.
  const Color frame = moveFrom_.has_value() ? colors.Icons
                      : active              ? colors.Active
                                            : colors.Passive;
  const int w = Width(), h = Height();
  // The top row, the side rows and the bottom row cover the whole window.

  RowBuffer top(w, {glyph.Horizontal, frame});
  top.PutChar(0, glyph.TopLeft, frame);
  top.PutChar(w - 1, glyph.TopRight, frame);
  std::string numberText = number_ > 0 ? std::to_string(number_) : std::string();
  // Six columns are reserved at each end, which keeps the centred title clear of the close
  // control. Width 40 with a one-digit number leaves 27: two blanks and up to 25 bytes of title.
  const int titleRoom = std::max(w - 2 * (kCloseX2 + 1) - static_cast<int>(numberText.size()), 0);
  int titleEnd = kCloseX2 + 1;
  if (titleRoom >= 3) {
    // The title with a space either side, centred.
    const std::string_view title =
        std::string_view(title_).substr(0, static_cast<std::size_t>(titleRoom - 2));
    const int x = (w - static_cast<int>(title.size()) - 2) / 2;
    const Color color = active ? colors.Title : frame;
    titleEnd = PutBlanked(top, x, title, color);
  }
  if (!numberText.empty())
    top.PutText(w - 3 - static_cast<int>(numberText.size()), numberText, frame);
  // The note must end before the number or, without one, before the right corner.
  DrawNote(top, titleEnd, numberText.empty() ? w - 1 : w - 3 - static_cast<int>(numberText.size()),
           frame);
  if (active) {
    top.PutText(kCloseX1, "[ ]", frame);
    top.PutChar(kCloseX1 + 1, kCloseMark, colors.Icons);
  }
  canvas.WriteRow(0, top);

  RowBuffer side(w, {' ', colors.Interior});
  side.PutChar(0, glyph.Vertical, frame);
  side.PutChar(w - 1, glyph.Vertical, frame);
  for (int y = 1; y < h - 1; ++y) canvas.WriteRow(y, side);

  RowBuffer bottom(w, {glyph.Horizontal, frame});
  bottom.PutChar(0, glyph.BottomLeft, frame);
  bottom.PutChar(w - 1, glyph.BottomRight, active && resizable_ ? colors.Icons : frame);
  if (!bottomNote_.empty() && BottomNoteStart() > kCloseX1)
    PutBlanked(bottom, BottomNoteStart(), bottomNote_, frame);
  // In a window one row high this would overwrite the top row.
  if (h > 1) canvas.WriteRow(h - 1, bottom);
}

void Window::DrawNote(RowBuffer& top, int titleEnd, int end, Color color) {
  // A frame cell after the title, a blank each side, a frame cell before `end`.
  const int start = titleEnd + 1;
  // The 3 are two blanks and a frame cell: with titleEnd 20 and end 36, start is 21 and room 12,
  // so the text takes columns 22..33. A room below 4 drops the note.
  const int room = end - start - 3;
  if (note_.empty() || room < 4) return;
  const std::size_t shown = std::min(note_.size(), static_cast<std::size_t>(room));
  PutBlanked(top, start, std::string_view(note_).substr(note_.size() - shown), color);
}

// In a width of 40 a 10-byte note starts at 26: blanks at 26 and 37, text between them, frame at
// 38, corner at 39. The scroll bar uses the same column as its end, so the two meet without
// overlapping.
int Window::BottomNoteStart() const {
  // A blank each side, a frame cell before the corner.
  return Width() - 4 - static_cast<int>(bottomNote_.size());
}

void Window::SetBottomNote(std::string note) {
  bottomNote_ = std::move(note);
  const int h = Height();
  for (ScrollBar* bar : standardBars_) {
    // The horizontal bar is recognised by its row. Only bars that exist already are adjusted, and
    // the limit of 3 leaves at least one column.
    if (bar->Bounds().Y1 == h - 1)
      bar->SetBounds(
          {2, h - 1, std::max(bottomNote_.empty() ? Width() - 2 : BottomNoteStart(), 3), h});
  }
}

void Window::HandleEvent(Event& event) {
  // While it moves from the keyboard, it takes every key.
  if (moveFrom_ && event.Kind == EventKind::Key) {
    HandleMoveKey(event.Key);
    event.Clear();
    return;
  }
  // Children come first and may change the event, so Kind is read again afterwards: a Tab that a
  // control turned into something else does not move the focus.
  Group::HandleEvent(event);
  if (event.Kind == EventKind::Mouse) {
    HandleFrameMouse(event);
  } else if (event.Kind == EventKind::Key &&
             (event.Key == Key::Tab || event.Key == Key::ShiftTab)) {
    SelectNext(event.Key == Key::Tab);
    event.Clear();
  }
}

void Window::OnCloseControl(Event& event) { event = Event::CommandEvent(Cmd::Close, this); }

Rect Window::DesktopArea() const { return Owner() != nullptr ? Owner()->Extent() : Bounds(); }

void Window::HandleFrameMouse(Event& event) {
  const MouseEvent mouse = event.Mouse;
  const Point local = ToLocal(mouse.Where);
  // MoveTo and SetBounds work in the owner's coordinates, so the pointer is converted to them.
  const Point inOwner = local + Bounds().TopLeft();
  const Rect area = DesktopArea();
  switch (mouse.Action) {
    case MouseAction::Press:
      if (!Extent().Contains(local)) return;
      // Tested before the move case, because the close control lies on the title row too.
      if (local.Y == 0 && local.X >= kCloseX1 && local.X < kCloseX2) {
        drag_ = Drag::Close;
      } else if (resizable_ && local.Y == Height() - 1 && local.X >= Width() - 2) {
        drag_ = Drag::Resize;
        // Distance from the pointer to the corner, so the size does not jump on the first drag.
        // Pressing the last cell gives (1, 1); dragging it to owner column 39 with X1 at 5 gives
        // corner 40 and width 35.
        dragAnchor_ = Point{Width(), Height()} - local;
      } else if (local.Y == 0) {
        drag_ = Drag::Move;
        dragAnchor_ = local;
      } else {
        return;
      }
      break;
    case MouseAction::Drag:
      if (drag_ == Drag::Move) {
        const Point to = inOwner - dragAnchor_;
        MoveTo({std::clamp(to.X, 0, std::max(area.Width() - Width(), 0)),
                std::clamp(to.Y, 0, std::max(area.Height() - Height(), 0))});
      } else if (drag_ == Drag::Resize) {
        const Point corner = inOwner + dragAnchor_;
        const Rect b = Bounds();
        // The minimum is applied last and so wins over the desktop edge.
        const int width = std::max(std::min(corner.X, area.X2) - b.X1, MinimumSize().X);
        const int height = std::max(std::min(corner.Y, area.Y2) - b.Y1, MinimumSize().Y);
        SetBounds({b.X1, b.Y1, b.X1 + width, b.Y1 + height});
      } else {
        return;
      }
      break;
    case MouseAction::Release:
      if (drag_ == Drag::None) return;
      if (drag_ == Drag::Close && local.Y == 0 && local.X >= kCloseX1 && local.X < kCloseX2) {
        // Cleared before the virtual call. The early return matters too: Clear() below would wipe
        // the command that OnCloseControl puts in the event.
        drag_ = Drag::None;
        OnCloseControl(event);
        return;
      }
      // A close press released elsewhere ends here and closes nothing.
      drag_ = Drag::None;
      break;
    default:
      return;
  }
  event.Clear();
}

}  // namespace tui
