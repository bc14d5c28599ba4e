#include "tui/desktop.h"

#include "tui/palette.h"
#include "tui/window.h"

namespace tui {

Desktop::Desktop(Rect bounds) : Group(bounds) { SetOption(Option::Selectable, true); }

Window* Desktop::ActiveWindow() const { return dynamic_cast<Window*>(Current()); }

void Desktop::Draw(Canvas& canvas) {
  canvas.Fill(Extent(), {Palette::kDesktopPattern, Palette::Desktop});
  DrawChildren(canvas);
}

void Desktop::HandleEvent(Event& event) {
  Group::HandleEvent(event);
  if (event.Kind != EventKind::Command || event.Cmd != Cmd::Close) return;
  View* target = ActiveWindow();
  for (const auto& child : Children()) {
    if (child.get() == event.Info) target = child.get();
  }
  if (target == nullptr) return;
  Remove(target);
  event.Clear();
}

}  // namespace tui
