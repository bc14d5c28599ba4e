// Events that travel through the views: keys, mouse actions, commands and
// broadcasts. Clearing an event marks it handled.
#pragma once

#include <cstdint>

#include "tui/geometry.h"
#include "tui/keys.h"

namespace tui {

using Command = std::uint16_t;

// The framework's own commands; the program's commands (101..) pass through.
namespace Cmd {
inline constexpr Command Quit = 1, Menu = 3, Close = 4, Ok = 10, Cancel = 11;
}  // namespace Cmd

enum class EventKind : std::uint8_t { Nothing, Key, Mouse, Command, Broadcast, Resize };

enum class MouseAction : std::uint8_t { Press, Release, Drag, WheelUp, WheelDown };

struct MouseEvent {
  MouseAction Action = MouseAction::Press;
  Point Where;  // screen cell (column, row), 0-based
  int Button = 0;  // 0 left, 1 middle, 2 right
};

struct Event {
  EventKind Kind = EventKind::Nothing;
  KeyCode Key = 0;           // EventKind::Key
  MouseEvent Mouse;          // EventKind::Mouse
  Command Cmd = 0;           // EventKind::Command and Broadcast
  const void* Info = nullptr;  // sender or payload of a command or broadcast

  static Event KeyPress(KeyCode key) { return {.Kind = EventKind::Key, .Key = key}; }
  static Event CommandEvent(Command cmd, const void* info = nullptr) {
    return {.Kind = EventKind::Command, .Cmd = cmd, .Info = info};
  }
  static Event MouseAt(MouseAction action, Point where, int button = 0) {
    return {.Kind = EventKind::Mouse, .Mouse = {action, where, button}};
  }

  void Clear() { *this = Event{}; }
  bool IsHandled() const { return Kind == EventKind::Nothing; }
};

}  // namespace tui
