/*
 * Runs the menu in two states, told apart by open_. Closed, it rewrites a matching key or press
 * into a command event, keeping the wanted submenu in requested_ for whoever starts the modal run.
 * Open, it steers open_ and item_, mirrors them in a MenuBox placed in the owner group, and ends
 * the run with a command or 0.
 */
#include "tui/menu_bar.h"

#include "tui/group.h"
#include "tui/hotkey_text.h"
#include "tui/menu_box.h"
#include "tui/palette.h"

namespace tui {

MenuBar::MenuBar(Rect bounds, std::vector<Submenu> submenus)
    : View(bounds), submenus_(std::move(submenus)) {
  SetOption(Option::PreProcess, true);
}

MenuBar::~MenuBar() = default;

// Titles start at column 1 and take their shown length plus a blank on each side. Shown lengths of
// 4 and 6 put the first three titles at columns 1, 7 and 15. TitleAt and Draw use the same spans,
// so the three must change together.
int MenuBar::TitleColumn(int submenu) const {
  int column = 1;
  for (int i = 0; i < submenu; ++i) column += ShownLength(SubmenuAt(i).Text) + 2;
  return column;
}

std::optional<int> MenuBar::TitleAt(Point screen) const {
  const Point local = ToLocal(screen);
  if (local.Y != 0) return std::nullopt;
  for (int i = 0; i < static_cast<int>(submenus_.size()); ++i) {
    const int column = TitleColumn(i);
    if (local.X >= column && local.X < column + ShownLength(SubmenuAt(i).Text) + 2) return i;
  }
  return std::nullopt;
}

std::optional<int> MenuBar::ItemAt(Point screen) const {
  if (box_ == nullptr || !box_->ContainsScreenPoint(screen)) return std::nullopt;
  return box_->ItemOnRow(box_->ToLocal(screen).Y);
}

// Reading clears the request, so it can open a submenu only once.
std::optional<int> MenuBar::TakeRequestedSubmenu() {
  auto requested = requested_;
  requested_.reset();
  return requested;
}

// Rebuilds the box from open_ and item_, or just removes it when the bar is closed. The owner
// group holds the box and box_ merely points to it, so the pointer is dropped as soon as the box
// is removed. The box in turn points into submenus_, which must not change while it is shown.
void MenuBar::ShowBox() {
  Group* owner = Owner();
  if (owner == nullptr) return;
  if (box_ != nullptr) owner->Remove(box_);
  box_ = nullptr;
  if (!open_) return;
  const Submenu& submenu = SubmenuAt(*open_);
  const Rect bounds = MenuBox::BoundsFor(submenu, Bounds().X1 + TitleColumn(*open_), owner->Width())
                          .Moved({0, Bounds().Y1});
  box_ = owner->Insert(std::make_unique<MenuBox>(bounds, submenu));
  box_->SetSelected(item_);
}

void MenuBar::Open(int submenu) {
  if (submenu < 0 || submenu >= static_cast<int>(submenus_.size())) return;
  open_ = submenu;
  item_.reset();
  // With item_ empty this starts from -1 and so lands on the first item that is not a separator. A
  // box of the previous submenu may still be up; ShowBox then replaces it.
  MoveItem(1);
  ShowBox();
}

void MenuBar::Close() {
  open_.reset();
  item_.reset();
  ShowBox();
}

// Needs an open submenu. Separators are skipped and the ends wrap: with 5 items, going up from 0
// gives (-1 % 5 + 5) % 5 = 4. At most count tries are made, so a submenu of separators alone ends
// the loop with item_ unchanged, and an empty one never reaches the division.
void MenuBar::MoveItem(int step) {
  const auto& items = SubmenuAt(*open_).Items;
  const int count = static_cast<int>(items.size());
  int index = item_.value_or(step > 0 ? -1 : count);
  for (int tries = 0; tries < count; ++tries) {
    index = ((index + step) % count + count) % count;
    if (!items[static_cast<std::size_t>(index)].IsSeparator()) {
      item_ = index;
      break;
    }
  }
  if (box_ != nullptr) box_->SetSelected(item_);
}

void MenuBar::Choose() {
  if (open_ && item_) EndModal(SubmenuAt(*open_).Items[static_cast<std::size_t>(*item_)].Cmd);
}

void MenuBar::HandleEvent(Event& event) {
  if (!open_) {
    HandleClosed(event);
    return;
  }
  if (event.Kind == EventKind::Key) HandleOpenKey(event.Key);
  if (event.Kind == EventKind::Mouse) HandleOpenMouse(event.Mouse);
  // While open the bar uses up whatever event it is given, even one it has no action for.
  event.Clear();
}

void MenuBar::HandleClosed(Event& event) {
  if (event.Kind == EventKind::Key) {
    for (int i = 0; i < static_cast<int>(submenus_.size()); ++i) {
      for (const MenuItem& item : SubmenuAt(i).Items) {
        // The first match wins, going submenu by submenu, with a submenu's items before its title.
        // Key 0 means the item has no key.
        if (!item.IsSeparator() && item.Key != 0 && item.Key == event.Key) {
          event = Event::CommandEvent(item.Cmd, this);
          return;
        }
      }
      if (IsAltHotkey(SubmenuAt(i).Text, event.Key)) {
        requested_ = i;
        event = Event::CommandEvent(Cmd::Menu, this);
        return;
      }
    }
  } else if (event.Kind == EventKind::Mouse && event.Mouse.Action == MouseAction::Press) {
    if (auto title = TitleAt(event.Mouse.Where)) {
      requested_ = *title;
      event = Event::CommandEvent(Cmd::Menu, this);
    }
  }
}

void MenuBar::HandleOpenKey(KeyCode key) {
  const int count = static_cast<int>(submenus_.size());
  if (key == Key::Left || key == Key::Right) {
    // Adding count - 1 steps left without going negative: with 4 submenus, left from 0 gives 3.
    Open((*open_ + (key == Key::Left ? count - 1 : 1)) % count);
  } else if (key == Key::Up || key == Key::Down) {
    MoveItem(key == Key::Up ? -1 : 1);
  } else if (key == Key::Enter) {
    Choose();
  } else if (key == Key::Esc || key == Key::F10) {
    EndModal(0);
  } else {
    // Plain hot letters count only in the open submenu and are tried first. After them come the
    // direct keys of items in every submenu and the Alt letters of the titles.
    const auto& items = SubmenuAt(*open_).Items;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      if (const MenuItem& item = items[static_cast<std::size_t>(i)];
          !item.IsSeparator() && IsPlainHotkey(item.Text, key)) {
        item_ = i;
        Choose();
        return;
      }
    }
    for (int i = 0; i < count; ++i) {
      for (const MenuItem& item : SubmenuAt(i).Items) {
        if (!item.IsSeparator() && item.Key != 0 && item.Key == key) EndModal(item.Cmd);
      }
      if (IsAltHotkey(SubmenuAt(i).Text, key)) Open(i);
    }
  }
}

void MenuBar::HandleOpenMouse(const MouseEvent& mouse) {
  const auto title = TitleAt(mouse.Where);
  const auto item = ItemAt(mouse.Where);
  const bool inBox = box_ != nullptr && box_->ContainsScreenPoint(mouse.Where);
  switch (mouse.Action) {
    case MouseAction::Press:
    case MouseAction::Drag:
      if (title && *title != *open_) Open(*title);
      if (inBox) {
        // On the frame or a separator item is empty, which removes the highlight.
        item_ = item;
        box_->SetSelected(item_);
      } else if (!title && mouse.Action == MouseAction::Press) {
        EndModal(0);
      }
      break;
    case MouseAction::Release:
      if (item) {
        item_ = item;
        // Releasing on a title, the frame or a separator keeps the menu open, so a plain click on
        // a title leaves its submenu down.
        Choose();
      } else if (!title && !inBox) {
        EndModal(0);
      }
      break;
    default:
      break;
  }
}

void MenuBar::Draw(Canvas& canvas) {
  RowBuffer row(Width(), {' ', Palette::MenuNormal});
  for (int i = 0; i < static_cast<int>(submenus_.size()); ++i) {
    // An empty open_ equals no index, so a closed bar highlights nothing.
    const bool open = open_ == i;
    const Color color = open ? Palette::MenuSelected : Palette::MenuNormal;
    const int column = TitleColumn(i);
    row.Fill(column, ShownLength(SubmenuAt(i).Text) + 2, {' ', color});
    row.PutMarkedText(column + 1, SubmenuAt(i).Text, color,
                      open ? Palette::MenuSelectedHotkey : Palette::MenuHotkey);
  }
  canvas.WriteRow(0, row);
}

}  // namespace tui
