/*
 * Turns clicks and keys into the button's command by overwriting the event in place, and paints
 * the face with its half-block shadow. Keys are judged by the owner's current phase, and each
 * phase accepts different ones. HandleEvent and Face both ask HoldsDefaultRole, so the button
 * drawn as the default is the one that Enter presses from elsewhere.
 */
#include "tui/button.h"

#include "tui/group.h"
#include "tui/hotkey_text.h"
#include "tui/palette.h"

namespace tui {

namespace {
constexpr unsigned char kShadowRight = 0xDC, kShadowBelow = 0xDF;  // lower and upper half blocks
constexpr unsigned char kMarkLeft = 0x10, kMarkRight = 0x11;       // triangles pointing inwards
}  // namespace

Button::Button(Rect bounds, std::string title, Command command, bool isDefault)
    : View(bounds), title_(std::move(title)), command_(command), isDefault_(isDefault) {
  SetOption(Option::Selectable | Option::PreProcess | Option::PostProcess, true);
}

void Button::Press(Event& event) { event = Event::CommandEvent(command_, this); }

bool Button::HoldsDefaultRole() const {
  if (!isDefault_) return false;
  // Any focused button makes this false, this one included: Enter then presses it through the
  // Focused case, and Face tests IsFocused first.
  return Owner() == nullptr || dynamic_cast<const Button*>(Owner()->Current()) == nullptr;
}

void Button::HandleEvent(Event& event) {
  if (event.Kind == EventKind::Mouse) {
    const MouseAction action = event.Mouse.Action;
    if (action == MouseAction::Press) {
      held_ = true;
      event.Clear();
    } else if (action == MouseAction::Release && held_) {
      held_ = false;
      if (ContainsScreenPoint(event.Mouse.Where)) {
        Press(event);
      } else {
        event.Clear();
      }
    }
    // A release whose press did not land here passes on untouched.
    return;
  }
  if (event.Kind != EventKind::Key) return;
  const KeyCode key = event.Key;
  const Phase phase = Owner() != nullptr ? Owner()->CurrentPhase() : Phase::Focused;
  const bool altLetter = IsAltHotkey(title_, key);
  const bool plainLetter = IsPlainHotkey(title_, key);
  const bool enter = key == Key::Enter;
  // Alt letters act ahead of the focused control; a plain letter, or Enter for the default button,
  // waits until after it.
  switch (phase) {
    case Phase::PreProcess:
      if (altLetter) Press(event);
      break;
    case Phase::Focused:
      if (altLetter || plainLetter || enter || key == CharKey(' ')) Press(event);
      break;
    case Phase::PostProcess:
      if (plainLetter || (enter && HoldsDefaultRole())) Press(event);
      break;
  }
}

Color Button::Face() const {
  return IsFocused()          ? Palette::ButtonFocused
         : HoldsDefaultRole() ? Palette::ButtonDefault
                              : Palette::ButtonNormal;
}

void Button::Draw(Canvas& canvas) {
  const Color face = Face();
  const int faceWidth = Width() - 1;
  RowBuffer row(Width(), {' ', face});
  // The added 1 puts an odd spare column on the left: a face of 11 and a shown length of 2 give
  // (11 - 2 + 1) / 2 = 5.
  const int titleX = (faceWidth - ShownLength(title_) + 1) / 2;
  const int titleEnd = row.PutMarkedText(titleX, title_, face, Palette::ButtonHotkey);
  // The button that Enter presses (the focused one, else the default) is
  // marked on both sides of its title, a blank apart where there is room:
  // seen without colour.
  if (face != Palette::ButtonNormal) {
    const int gap = titleX >= 2 && titleEnd + 1 < faceWidth ? 1 : 0;
    const int left = titleX - 1 - gap, right = titleEnd + gap;
    // A title that leaves no column for one mark gets neither.
    if (left >= 0 && right < faceWidth) {
      row.PutChar(left, kMarkLeft, face);
      row.PutChar(right, kMarkRight, face);
    }
  }
  row.PutChar(faceWidth, kShadowRight, Palette::ButtonShadow);
  canvas.WriteRow(0, row);
  RowBuffer shadow(Width(), {kShadowBelow, Palette::ButtonShadow});
  // Left blank so that the shadow starts one column to the right of the face.
  shadow[0] = {' ', Palette::ButtonShadow};
  if (Height() > 1) canvas.WriteRow(1, shadow);
}

}  // namespace tui
