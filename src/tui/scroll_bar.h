// A scroll bar: arrows at both ends, a track and a thumb showing a value in
// min..max. Clicks on the arrows step by one, on the track by a page, a drag
// moves the thumb, the wheel steps. With keyboard handling on it also takes
// the keys that its owner's focused view leaves: the vertical one Up/Down,
// PgUp/PgDn, Ctrl-PgUp/Ctrl-PgDn and Ctrl-Home/Ctrl-End (the ends); the horizontal one Left/Right,
// Home/End.
#pragma once

#include <functional>

#include "tui/view.h"

namespace tui {

enum class Orientation { Horizontal, Vertical };

class ScrollBar : public View {
 public:
  ScrollBar(Rect bounds, Orientation orientation);

  // How far one notch of the mouse wheel scrolls.
  static constexpr int kWheelStep = 3;

  int Value() const { return value_; }
  int Max() const { return max_; }

  // Sets the value, clamped to min..max; tells the listener when it changed.
  void SetValue(int value);
  void SetRange(int min, int max);
  void SetPageStep(int pageStep) { pageStep_ = pageStep; }
  void SetKeyboardHandling(bool on);
  // The one listener of value changes (the scroller it is linked to).
  void OnChange(std::function<void(int)> listener) { onChange_ = std::move(listener); }

  void Draw(Canvas& canvas) override;
  void HandleEvent(Event& event) override;

 private:
  int TrackLength() const;
  int ThumbPosition() const;
  bool HandleKey(KeyCode key);
  void HandleMouse(const MouseEvent& mouse);

  Orientation orientation_;
  int value_ = 0, min_ = 0, max_ = 0, pageStep_ = 1;
  bool draggingThumb_ = false;
  std::function<void(int)> onChange_;
};

}  // namespace tui
