// Turns the bytes a terminal sends into key and mouse events. A pure object:
// it is fed bytes with the time they arrived and asked to let time pass, so
// every terminal's sequences can be checked against a table of bytes.
//
// It knows the xterm, tmux/screen, rxvt and Linux console forms of the
// function, cursor and editing keys, Alt with a letter (Esc prefix, or the
// meta bit), Alt with a function key (modifier 3, or Esc before the key),
// SGR and X10 mouse reports, and UTF-8 text, which it turns into code page
// 866 characters. Sequences it does not know are dropped, never typed.
//
// Esc on its own is delivered once no further byte has come for kEscDelay.
// A digit 1..9, 0 typed within kSecondRouteWindow after such a lone Esc
// becomes F1..F10, and a function key becomes Alt with it: the second route
// for terminals that keep those keys for themselves. An Esc that a view
// used (it closed a dialog or the menu) starts no such route.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tui/event.h"

namespace tui {

// A point on a steady clock, in milliseconds; the decoder only compares them.
using Millis = std::chrono::milliseconds;

class InputDecoder {
 public:
  static constexpr Millis kEscDelay{25};
  static constexpr Millis kSecondRouteWindow{1000};

  // How bytes 0x80..0xFF are read: as UTF-8 text, or (on a terminal with an
  // 8-bit locale) as the meta bit that Alt sets on a letter.
  enum class HighBytes { Utf8, MetaBit };

  explicit InputDecoder(HighBytes highBytes = HighBytes::Utf8) : highBytes_(highBytes) {}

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
  // The Esc delivered last was used by a view: the keys after it are read
  // as typed, so that a digit typed into the next dialog stays a digit.
  void EndSecondRoute() { loneEscAt_.reset(); }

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
  void Deliver(Event event, std::vector<Event>& out);

  HighBytes highBytes_;
  std::string pending_;
  Millis lastByteAt_{0};
  Millis now_{0};
  std::optional<Millis> loneEscAt_;
  int lastButton_ = 0;  // X10 releases name no button
};

}  // namespace tui
