// Turns the bytes a terminal sends into key and mouse events. A pure object:
// it is fed bytes with the time they arrived and asked to let time pass, so
// every terminal's sequences can be checked against a table of bytes.
//
// It knows the xterm, tmux/screen, rxvt and Linux console forms of the
// function, cursor and editing keys (also with Ctrl and Shift where the
// program uses them), Ctrl-W, Alt with a letter or digit (Esc prefix, or
// xterm's meta bit in a UTF-8 locale), Alt with a function key (modifier 3,
// or Esc before the key in the same burst), SGR and X10 mouse reports, and
// text in the locale's code set (InputCodeSet), which it turns into code
// page 866 characters. Sequences it does not know are dropped, never typed.
//
// Esc on its own is delivered once no further byte has come for kEscDelay;
// whatever comes after that is a key of its own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/input_code_set.h"
#include "tui/clock.h"
#include "tui/event.h"

namespace tui {

class InputDecoder {
 public:
  static constexpr Millis kEscDelay{25};

  explicit InputDecoder(InputCodeSet codeSet = InputCodeSet::Utf8()) : codeSet_(codeSet) {}

  // Takes the bytes of one read that arrived at `now`; returns the events
  // they complete, in order.
  std::vector<Event> Feed(std::string_view bytes, Millis now);
  // Returns what waiting until `now` without input completes: a lone Esc,
  // or nothing when a started sequence is simply dropped.
  std::vector<Event> Expire(Millis now);
  // When Expire next has something to do, if a sequence is waiting.
  std::optional<Millis> Deadline() const;
  // Forgets bytes and state, e.g. after another program had the terminal.
  void Reset();

 private:
  // One decoded piece at the start of the waiting bytes: its length and its
  // event (none for a dropped sequence).
  struct Piece {
    std::size_t Length = 0;
    std::optional<Event> Result;
  };

  std::optional<Piece> ParseOne(std::string_view bytes);
  std::optional<Piece> ParseEscape(std::string_view bytes);
  std::optional<Piece> ParseCsi(std::string_view bytes);
  std::optional<Piece> ParseSs3(std::string_view bytes);
  std::optional<Piece> ParseX10Mouse(std::string_view bytes);
  std::optional<Piece> ParseText(std::string_view bytes);
  std::optional<Piece> ParseUtf8(std::string_view bytes);
  void ResolveTimedOut(std::vector<Event>& out);

  InputCodeSet codeSet_;
  std::string pending_;
  Millis lastByteAt_{0};
  int lastButton_ = 0;  // X10 releases name no button
};

}  // namespace tui
