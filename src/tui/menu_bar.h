// The menu bar: one row of submenu titles. While the application's own loop
// runs it turns an item's key code into the item's command and Alt with a
// title's hot letter into opening that submenu; a press on a title opens it.
// Open, it runs modally (Application::ExecMenu): Left/Right change the
// submenu, Up/Down the item, Enter or a release on an item chooses, Esc or a
// click outside closes.
#pragma once

#include <cassert>
#include <optional>
#include <vector>

#include "tui/menu_item.h"
#include "tui/view.h"

namespace tui {

class MenuBox;

class MenuBar : public View {
 public:
  MenuBar(Rect bounds, std::vector<Submenu> submenus);
  ~MenuBar() override;

  const std::vector<Submenu>& Submenus() const { return submenus_; }
  // Opens the bar on a submenu (dropped down) for a modal run; the run ends
  // with the chosen item's command or 0.
  void Open(int submenu);
  void Close();
  bool IsOpen() const { return open_.has_value(); }
  // The submenu that a press or an Alt key asked to open before the run.
  std::optional<int> TakeRequestedSubmenu();
  // Column of a submenu's title on the bar.
  int TitleColumn(int submenu) const;

  void Draw(Canvas& canvas) override;
  void HandleEvent(Event& event) override;

 private:
  std::optional<int> TitleAt(Point screen) const;
  std::optional<int> ItemAt(Point screen) const;
  void HandleClosed(Event& event);
  void HandleOpenKey(KeyCode key);
  void HandleOpenMouse(const MouseEvent& mouse);
  void MoveItem(int step);
  void Choose();
  void ShowBox();
  const Submenu& SubmenuAt(int index) const {
    assert(index >= 0 && index < static_cast<int>(submenus_.size()));
    return submenus_[static_cast<std::size_t>(index)];
  }

  std::vector<Submenu> submenus_;
  std::optional<int> open_;
  std::optional<int> item_;
  std::optional<int> requested_;
  MenuBox* box_ = nullptr;  // drop-down box, a child of the application
};

}  // namespace tui
