#include "tui/label.h"

#include "tui/hotkey_text.h"
#include "tui/palette.h"

namespace tui {

namespace {
constexpr unsigned char kFocusMark = 0x10;  // a right-pointing triangle
}  // namespace

Label::Label(Rect bounds, std::string text, View* link)
    : View(bounds), text_(std::move(text)), link_(link) {
  SetOption(Option::PreProcess, true);
}

void Label::Draw(Canvas& canvas) {
  const bool lit = IsLit();
  RowBuffer row(Width(), {' ', Palette::LabelNormal});
  row.PutMarkedText(1, text_, lit ? Palette::LabelLit : Palette::LabelNormal,
                    lit ? Palette::LabelLitHotkey : Palette::LabelHotkey);
  // The mark tells where the typing goes without the colour.
  if (lit) row.PutChar(0, kFocusMark, Palette::LabelLit);
  canvas.WriteRow(0, row);
}

void Label::HandleEvent(Event& event) {
  const bool clicked = event.Kind == EventKind::Mouse && event.Mouse.Action == MouseAction::Press;
  const bool hotkey = event.Kind == EventKind::Key && IsAltHotkey(text_, event.Key);
  if (!clicked && !hotkey) return;
  if (link_ != nullptr) link_->Select();
  // The event is used up even when the label has no link.
  event.Clear();
}

}  // namespace tui
