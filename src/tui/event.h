// Events that travel through the views: keys, mouse actions, commands and
// broadcasts; and the back end's resize and end request, which the
// application's loop takes itself. Clearing an event marks it handled.
#pragma once

#include <cstdint>

#include "tui/geometry.h"
#include "tui/keys.h"

namespace tui {

// Declared before the Command type, which its enumerator would otherwise be
// taken to shadow.
enum class EventKind : std::uint8_t { Nothing, Key, Mouse, Command, Resize, EndRequest };

using Command = std::uint16_t;

// The framework's own commands; the program's commands (101..) pass through.
namespace Cmd {
// Help: the help for the view that runs modally (Application::ShowHelp).
inline constexpr Command Quit = 1, Menu = 3, Close = 4, Help = 5, Ok = 10, Cancel = 11;
}  // namespace Cmd

enum class MouseAction : std::uint8_t { Press, Release, Drag, WheelUp, WheelDown };

struct MouseEvent {
  MouseAction Action = MouseAction::Press;
  Point Where;     // screen cell (column, row), 0-based
  int Button = 0;  // 0 left, 1 middle, 2 right
};

struct Event {
  EventKind Kind = EventKind::Nothing;
  KeyCode Key = 0;             // EventKind::Key
  MouseEvent Mouse;            // EventKind::Mouse
  Command Cmd = 0;             // EventKind::Command
  const void* Info = nullptr;  // sender or payload of a command or broadcast
  int Signal = 0;              // EventKind::EndRequest: the signal that asked the program to end

  static Event KeyPress(KeyCode key) {
    Event event;
    event.Kind = EventKind::Key;
    event.Key = key;
    return event;
  }
  static Event CommandEvent(Command cmd, const void* info = nullptr) {
    Event event;
    event.Kind = EventKind::Command;
    event.Cmd = cmd;
    event.Info = info;
    return event;
  }
  static Event EndRequestBy(int signal) {
    Event event;
    event.Kind = EventKind::EndRequest;
    event.Signal = signal;
    return event;
  }
  static Event MouseAt(MouseAction action, Point where, int button = 0) {
    Event event;
    event.Kind = EventKind::Mouse;
    event.Mouse = {action, where, button};
    return event;
  }

  void Clear() { *this = Event{}; }
  bool IsHandled() const { return Kind == EventKind::Nothing; }
};

}  // namespace tui
