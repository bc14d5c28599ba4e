// A view: a rectangle relative to its owner, state, options, a Draw that
// paints it through a Canvas and a HandleEvent. Groups (group.h) own views;
// every visible thing on the screen is one.
#pragma once

#include <cstdint>
#include <optional>

#include "tui/canvas.h"
#include "tui/event.h"
#include "tui/geometry.h"
#include "tui/transfer_data.h"

namespace tui {

class Group;

// Option bits.
namespace Option {
inline constexpr std::uint16_t Selectable = 0x01;   // can take the focus
inline constexpr std::uint16_t TopSelect = 0x02;    // comes to the front when selected
inline constexpr std::uint16_t Framed = 0x08;       // sits inside its owner's frame: clipped to it
inline constexpr std::uint16_t PreProcess = 0x10;   // sees focused events before the focused view
inline constexpr std::uint16_t PostProcess = 0x20;  // sees focused events the focused view left
inline constexpr std::uint16_t Shadow = 0x40;  // darkens two columns right of it and a row below
}  // namespace Option

// Help contexts: which of the status line's definitions (StatusDef) is in
// force while a view runs modally, or, in the application's own loop, while
// a window of work going on is the desktop's current one.
namespace Context {
inline constexpr std::uint16_t Desktop = 0;      // the application's own loop, the open menu
inline constexpr std::uint16_t Dialog = 1;       // a dialog
inline constexpr std::uint16_t ModalWindow = 2;  // a window run modally, such as the help
inline constexpr std::uint16_t Busy = 3;         // a window of work that takes only its own keys
}  // namespace Context

// Grow flags: which edges follow the owner's lower-right corner when the
// owner is resized.
namespace Grow {
inline constexpr std::uint8_t LoX = 0x01, LoY = 0x02, HiX = 0x04, HiY = 0x08;
inline constexpr std::uint8_t All = LoX | LoY | HiX | HiY;
}  // namespace Grow

class View {
 public:
  explicit View(Rect bounds);
  virtual ~View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  // Geometry: Bounds() relative to the owner, Extent() as (0, 0, w, h).
  Rect Bounds() const { return bounds_; }
  Rect Extent() const { return {0, 0, bounds_.Width(), bounds_.Height()}; }
  int Width() const { return bounds_.Width(); }
  int Height() const { return bounds_.Height(); }
  virtual void SetBounds(Rect bounds);
  void MoveTo(Point topLeft);
  // Screen cell of the view's (0, 0), and a screen cell in view coordinates.
  Point ScreenOrigin() const;
  Point ToLocal(Point screen) const { return screen - ScreenOrigin(); }
  bool ContainsScreenPoint(Point screen) const;

  Group* Owner() const { return owner_; }

  bool HasOption(std::uint16_t option) const { return (options_ & option) != 0; }
  void SetOption(std::uint16_t option, bool on);
  std::uint8_t GrowMode() const { return growMode_; }
  void SetGrowMode(std::uint8_t growMode) { growMode_ = growMode; }

  // State: visible; focused (the current view of its owner, on
  // the chain of current views from the root down).
  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  bool IsFocused() const { return focused_; }
  // Makes this view the current one of its owner (if it is selectable).
  void Select();

  virtual void Draw(Canvas& canvas);
  // True for a view whose Draw paints every cell of its rectangle: what it
  // covers of earlier siblings is not drawn.
  virtual bool PaintsWholeBounds() const { return false; }
  virtual void HandleEvent(Event& event);
  // Where the terminal cursor stands while this view has the focus, in view
  // coordinates; nothing hides it.
  virtual std::optional<Point> CursorPosition() const { return std::nullopt; }

  // Data controls take part in a dialog's transfer record.
  virtual bool HoldsData() const { return false; }
  virtual FieldValue TransferValue() const { return FieldValue{}; }
  virtual void SetTransferValue(const FieldValue&) {}

  // The help context in force while this view runs modally.
  std::uint16_t HelpContext() const { return helpContext_; }
  void SetHelpContext(std::uint16_t context) { helpContext_ = context; }

  // Modal runs: a view run modally ends its run by EndModal(command).
  void EndModal(Command command) { modalResult_ = command; }
  std::optional<Command> TakeModalResult();

 protected:
  // Called when the focused state changes.
  virtual void OnFocusChanged() {}

 private:
  friend class Group;
  virtual void SetFocusedState(bool focused);

  Rect bounds_;
  Group* owner_ = nullptr;
  std::uint16_t options_ = 0;
  std::uint8_t growMode_ = 0;
  std::uint16_t helpContext_ = Context::Desktop;
  bool visible_ = true;
  bool focused_ = false;
  std::optional<Command> modalResult_;
};

}  // namespace tui
