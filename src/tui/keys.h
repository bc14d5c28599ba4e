// Key codes as the program sees them: 16 bits, for function, cursor and Alt
// keys the PC scan code in the high byte and 0 in the low byte; for a typed
// character its code page 866 byte in the low byte and 0 in the high byte.
#pragma once

#include <cstdint>
#include <optional>

namespace tui {

using KeyCode = std::uint16_t;

namespace Key {
inline constexpr KeyCode F1 = 0x3B00, F2 = 0x3C00, F3 = 0x3D00, F4 = 0x3E00, F5 = 0x3F00,
                         F6 = 0x4000, F7 = 0x4100, F8 = 0x4200, F9 = 0x4300, F10 = 0x4400;
inline constexpr KeyCode AltF1 = 0x6800, AltF2 = 0x6900, AltF3 = 0x6A00, AltF4 = 0x6B00,
                         AltF5 = 0x6C00, AltF6 = 0x6D00, AltF7 = 0x6E00, AltF8 = 0x6F00,
                         AltF9 = 0x7000, AltF10 = 0x7100;
inline constexpr KeyCode Esc = 0x011B, Enter = 0x1C0D, Tab = 0x0F09, ShiftTab = 0x0F00,
                         Backspace = 0x0E08;
inline constexpr KeyCode Up = 0x4800, Down = 0x5000, Left = 0x4B00, Right = 0x4D00, Home = 0x4700,
                         End = 0x4F00, PgUp = 0x4900, PgDn = 0x5100, CtrlPgUp = 0x8400,
                         CtrlPgDn = 0x7600, Ins = 0x5200, Del = 0x5300;
inline constexpr KeyCode CtrlHome = 0x7700, CtrlEnd = 0x7500, CtrlF5 = 0x6200, CtrlF6 = 0x6300;
// Keys the PC keyboard gives no code of their own: codes above its range.
inline constexpr KeyCode ShiftUp = 0xF100, ShiftDown = 0xF200, ShiftLeft = 0xF300,
                         ShiftRight = 0xF400, ShiftCtrlF6 = 0xF500;
inline constexpr KeyCode AltX = 0x2D00;
// Ctrl with a letter: the letter's scan code and its control character.
inline constexpr KeyCode CtrlF = 0x2106, CtrlG = 0x2207, CtrlW = 0x1117;
}  // namespace Key

// F1..F10 by number (1..10), and Alt with them.
KeyCode FunctionKey(int number);
KeyCode AltFunctionKey(int number);

// Alt with a Latin letter or digit: its PC scan code in the high byte
// (Alt-X = 0x2D00). Nothing for a character without one.
std::optional<KeyCode> AltKeyFor(char letter);
// The letter or digit of an Alt key code (upper case), if it is one.
std::optional<char> LetterOfAltKey(KeyCode code);

// A typed character's key code, and the character of a key code (nothing
// for function, cursor and Alt keys).
constexpr KeyCode CharKey(unsigned char character) { return character; }
constexpr std::optional<unsigned char> CharOfKey(KeyCode code) {
  if (code >> 8 != 0 || code == 0) return std::nullopt;
  return static_cast<unsigned char>(code);
}

}  // namespace tui
