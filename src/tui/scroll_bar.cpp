#include "tui/scroll_bar.h"

#include <algorithm>
#include <cstdint>

#include "tui/palette.h"

namespace tui {

namespace {
constexpr unsigned char kUp = 0x1E, kDown = 0x1F, kLeft = 0x11, kRight = 0x10;
constexpr unsigned char kTrack = 0xB1, kThumb = 0xFE;
}  // namespace

ScrollBar::ScrollBar(Rect bounds, Orientation orientation)
    : View(bounds), orientation_(orientation) {}

void ScrollBar::SetValue(int value) {
  value = std::clamp(value, min_, max_);
  if (value == value_) return;
  // Stored before the listener runs, so a listener that reads Value() sees the new value, and one
  // that sets it again causes no second call.
  value_ = value;
  if (onChange_) onChange_(value_);
}

void ScrollBar::SetRange(int min, int max) {
  min_ = min;
  // A max below min is raised to min, since std::clamp needs its bounds in order.
  max_ = std::max(min, max);
  const int old = value_;
  value_ = std::clamp(value_, min_, max_);
  // A narrower range can move the value, and the listener must hear of that too: 40 becomes 20
  // under SetRange(0, 20).
  if (value_ != old && onChange_) onChange_(value_);
}

void ScrollBar::SetKeyboardHandling(bool on) { SetOption(Option::PostProcess, on); }

int ScrollBar::TrackLength() const {
  return std::max((orientation_ == Orientation::Vertical ? Height() : Width()) - 2, 0);
}

int ScrollBar::ThumbPosition() const {
  const int track = TrackLength();
  if (max_ == min_ || track <= 1) return 0;
  // In 64 bits: a range of any int size times the track's cells.
  const std::int64_t span = std::int64_t{max_} - min_;
  return static_cast<int>(((std::int64_t{value_} - min_) * (track - 1) + span / 2) / span);
}

void ScrollBar::Draw(Canvas& canvas) {
  const bool vertical = orientation_ == Orientation::Vertical;
  const int length = vertical ? Height() : Width();
  RowBuffer cells(length, {kTrack, Palette::ScrollBarPage});
  cells.PutChar(0, vertical ? kUp : kLeft, Palette::ScrollBarIcons);
  cells.PutChar(length - 1, vertical ? kDown : kRight, Palette::ScrollBarIcons);
  if (TrackLength() > 0) cells.PutChar(1 + ThumbPosition(), kThumb, Palette::ScrollBarIcons);
  if (!vertical) {
    canvas.WriteRow(0, cells);
    return;
  }
  for (int y = 0; y < length; ++y)
    canvas.WriteCells({0, y}, cells.Cells().subspan(static_cast<std::size_t>(y), 1));
}

bool ScrollBar::HandleKey(KeyCode key) {
  // The vertical bar leaves plain Home and End alone because the horizontal one takes them, so two
  // bars in one window do not compete for a key.
  if (orientation_ == Orientation::Vertical) {
    switch (key) {
      case Key::Up:
        SetValue(value_ - 1);
        return true;
      case Key::Down:
        SetValue(value_ + 1);
        return true;
      case Key::PgUp:
        SetValue(value_ - pageStep_);
        return true;
      case Key::PgDn:
        SetValue(value_ + pageStep_);
        return true;
      case Key::CtrlPgUp:
      case Key::CtrlHome:
        SetValue(min_);
        return true;
      case Key::CtrlPgDn:
      case Key::CtrlEnd:
        SetValue(max_);
        return true;
      default:
        return false;
    }
  }
  switch (key) {
    case Key::Left:
      SetValue(value_ - 1);
      return true;
    case Key::Right:
      SetValue(value_ + 1);
      return true;
    case Key::Home:
      SetValue(min_);
      return true;
    case Key::End:
      SetValue(max_);
      return true;
    default:
      return false;
  }
}

void ScrollBar::HandleMouse(const MouseEvent& mouse) {
  const Point local = ToLocal(mouse.Where);
  const int at = orientation_ == Orientation::Vertical ? local.Y : local.X;
  const int length = TrackLength() + 2;
  switch (mouse.Action) {
    case MouseAction::WheelUp:
      SetValue(value_ - kWheelStep);
      break;
    case MouseAction::WheelDown:
      SetValue(value_ + kWheelStep);
      break;
    case MouseAction::Release:
      draggingThumb_ = false;
      break;
    case MouseAction::Press:
      if (at <= 0) {
        SetValue(value_ - 1);
      } else if (at >= length - 1) {
        SetValue(value_ + 1);
      } else if (at - 1 < ThumbPosition()) {
        SetValue(value_ - pageStep_);
      } else if (at - 1 > ThumbPosition()) {
        SetValue(value_ + pageStep_);
      } else {
        draggingThumb_ = true;
      }
      break;
    case MouseAction::Drag:
      if (draggingThumb_ && TrackLength() > 1) {
        const int track = std::clamp(at - 1, 0, TrackLength() - 1);
        const std::int64_t span = std::int64_t{max_} - min_;
        SetValue(static_cast<int>(min_ +
                                  (track * span + (TrackLength() - 1) / 2) / (TrackLength() - 1)));
      }
      break;
  }
}

void ScrollBar::HandleEvent(Event& event) {
  if (event.Kind == EventKind::Mouse) {
    HandleMouse(event.Mouse);
    event.Clear();
  } else if (event.Kind == EventKind::Key && HasOption(Option::PostProcess) &&
             HandleKey(event.Key)) {
    event.Clear();
  }
}

}  // namespace tui
