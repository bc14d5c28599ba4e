/*
 * Feeds raw terminal bytes to an InputDecoder and compares the events that come out with the
 * expected ones, both sides turned into short texts by the same Show functions. The table tests go
 * through CheckCases and Decode, which gives each case a fresh decoder, feeds all its bytes at
 * time zero and then expires what is still waiting. Tests of split reads, delays and Reset drive a
 * decoder by hand instead. Time is an argument of Feed and Expire, so nothing here sleeps, and the
 * times given to one decoder never run backwards.
 */
#include "terminal/input_decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "text/cp866.h"

namespace tui {
namespace {

using namespace std::chrono_literals;

// Events as short texts, so that a failing case shows both sides readably.
std::string Show(const Event& event) {
  char text[64];
  if (event.Kind == EventKind::Key) {
    std::snprintf(text, sizeof text, "key %04X", event.Key);
  } else if (event.Kind == EventKind::Mouse) {
    // Indexed by the value of MouseAction, so the order must match the enumerators. A mismatch
    // would not fail a test, since both sides use this table, but the failure texts would mislead.
    static const char* const kActions[] = {"press", "release", "drag", "wheel-up", "wheel-down"};
    std::snprintf(text, sizeof text, "%s %d at %d,%d",
                  kActions[static_cast<int>(event.Mouse.Action)], event.Mouse.Button,
                  event.Mouse.Where.X, event.Mouse.Where.Y);
  } else {
    // Other kinds show only their number; whatever else such an event carries is not compared.
    std::snprintf(text, sizeof text, "event kind %d", static_cast<int>(event.Kind));
  }
  return text;
}

// An empty list gives an empty text, which is how a case says that the bytes yield no event. The
// mouse cases join their expected texts by hand with the same ", ", so the separator must stay the
// same in both places.
std::string Show(const std::vector<Event>& events) {
  std::string text;
  for (const Event& event : events) text += (text.empty() ? "" : ", ") + Show(event);
  return text;
}

std::string Keys(std::initializer_list<KeyCode> keys) {
  std::vector<Event> events;
  for (KeyCode key : keys) events.push_back(Event::KeyPress(key));
  return Show(events);
}

// The point counts from zero, while the SGR reports below count columns and rows from one.
std::string Mouse(MouseAction action, Point where, int button = 0) {
  return Show(Event::MouseAt(action, where, button));
}

// Everything the bytes give once the Esc delay has passed.
std::string Decode(std::string_view bytes, InputCodeSet codeSet = InputCodeSet::Utf8()) {
  InputDecoder decoder(codeSet);
  auto events = decoder.Feed(bytes, 0ms);
  // One second is far beyond the Esc delay, so bytes still waiting for a continuation are settled
  // here, and their events follow those that Feed gave.
  for (const Event& event : decoder.Expire(1000ms)) events.push_back(event);
  return Show(events);
}

// Terminal only labels a failure and does not affect decoding. Bytes is built from a C string in
// most rows, so a NUL written in a literal would cut the input short.
struct Case {
  const char* Terminal;
  std::string Bytes;
  std::string Expected;
};

void CheckCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(Decode(c.Bytes), c.Expected)
        << c.Terminal << " bytes: " << testing::PrintToString(c.Bytes);
  }
}

// Three encodings meet here: Esc O and a letter, Esc [ number ~, and the Linux console's Esc [ [
// letter for its first five keys. The numbers are not contiguous: F5 is 15 but F6 is 17, so a key
// can't be computed as an offset from F1 throughout.
TEST(InputDecoderTest, FunctionKeysOfEachTerminal) {
  CheckCases({
      {"xterm", "\x1bOP", Keys({Key::F1})},
      {"xterm", "\x1bOQ", Keys({Key::F2})},
      {"xterm", "\x1bOR", Keys({Key::F3})},
      {"xterm", "\x1bOS", Keys({Key::F4})},
      {"xterm", "\x1b[15~", Keys({Key::F5})},
      {"xterm", "\x1b[17~", Keys({Key::F6})},
      {"xterm", "\x1b[18~", Keys({Key::F7})},
      {"xterm", "\x1b[19~", Keys({Key::F8})},
      {"xterm", "\x1b[20~", Keys({Key::F9})},
      {"xterm", "\x1b[21~", Keys({Key::F10})},
      {"rxvt", "\x1b[11~", Keys({Key::F1})},
      {"rxvt", "\x1b[14~", Keys({Key::F4})},
      {"linux", "\x1b[[A", Keys({Key::F1})},
      {"linux", "\x1b[[C", Keys({Key::F3})},
      {"linux", "\x1b[[E", Keys({Key::F5})},
      {"linux", "\x1b[17~", Keys({Key::F6})},
      {"linux", "\x1b[21~", Keys({Key::F10})},
  });
}

// The modifier parameter is one plus a bit mask of Shift 1, Alt 2 and Ctrl 4, so 3 is Alt alone
// and 4 is Shift with Alt. The last rows expect nothing at all: an unsupported combination must
// not fall back to the plain key, nor leave a stray Esc behind.
TEST(InputDecoderTest, AltWithFunctionKeys) {
  CheckCases({
      // xterm and tmux: modifier 3 in the CSI 1;3 and CSI n;3~ forms. The
      // reply to a cursor-position query would read the same as Alt-F3.
      {"xterm", "\x1b[1;3P", Keys({Key::AltF1})},
      {"xterm", "\x1b[1;3R", Keys({Key::AltF3})},
      {"xterm", "\x1b[1;3S", Keys({Key::AltF4})},
      {"xterm", "\x1b[15;3~", Keys({Key::AltF5})},
      {"xterm", "\x1b[20;3~", Keys({Key::AltF9})},
      {"xterm", "\x1b[21;3~", Keys({Key::AltF10})},
      {"older terminals", "\x1bO3R", Keys({Key::AltF3})},
      // Esc before the key's sequence (rxvt, tmux without xterm keys, the
      // Linux console with Alt as a meta prefix).
      {"tmux", "\x1b\x1bOR", Keys({Key::AltF3})},
      {"rxvt", "\x1b\x1b[13~", Keys({Key::AltF3})},
      {"rxvt", "\x1b\x1b[18~", Keys({Key::AltF7})},
      {"linux", "\x1b\x1b[[A", Keys({Key::AltF1})},
      // Other modifiers and Esc before a key that is no function key.
      {"xterm", "\x1b[1;2R", ""},
      {"xterm", "\x1b[15;4~", ""},
      {"rxvt", "\x1b\x1b[A", ""},
  });
}

// Home and End each have several spellings that must give the same key. Ctrl is modifier 5 (1 + 4)
// in xterm, whereas rxvt ends the sequence with ^ in place of ~. Tab, Enter and Backspace share
// their bytes with Ctrl-I, Ctrl-M, Ctrl-J and Ctrl-H, so those combinations can't be told apart
// from them.
TEST(InputDecoderTest, CursorAndEditingKeys) {
  CheckCases({
      {"xterm", "\x1b[A", Keys({Key::Up})},
      {"xterm", "\x1b[B", Keys({Key::Down})},
      {"xterm", "\x1b[C", Keys({Key::Right})},
      {"xterm", "\x1b[D", Keys({Key::Left})},
      {"xterm application mode", "\x1bOA", Keys({Key::Up})},
      {"xterm application mode", "\x1bOD", Keys({Key::Left})},
      {"xterm", "\x1b[H", Keys({Key::Home})},
      {"xterm", "\x1b[F", Keys({Key::End})},
      {"xterm application mode", "\x1bOH", Keys({Key::Home})},
      {"xterm application mode", "\x1bOF", Keys({Key::End})},
      {"tmux, linux", "\x1b[1~", Keys({Key::Home})},
      {"tmux, linux", "\x1b[4~", Keys({Key::End})},
      {"rxvt", "\x1b[7~", Keys({Key::Home})},
      {"rxvt", "\x1b[8~", Keys({Key::End})},
      {"all", "\x1b[2~", Keys({Key::Ins})},
      {"all", "\x1b[3~", Keys({Key::Del})},
      {"all", "\x1b[5~", Keys({Key::PgUp})},
      {"all", "\x1b[6~", Keys({Key::PgDn})},
      {"xterm", "\x1b[5;5~", Keys({Key::CtrlPgUp})},
      {"xterm", "\x1b[6;5~", Keys({Key::CtrlPgDn})},
      {"rxvt", "\x1b[5^", Keys({Key::CtrlPgUp})},
      {"rxvt", "\x1b[6^", Keys({Key::CtrlPgDn})},
      {"all", "\t", Keys({Key::Tab})},
      {"all", "\x1b[Z", Keys({Key::ShiftTab})},
      {"all", "\r", Keys({Key::Enter})},
      {"all", "\n", Keys({Key::Enter})},
      {"keypad", "\x1bOM", Keys({Key::Enter})},
      {"all", "\x7f", Keys({Key::Backspace})},
      {"all", "\b", Keys({Key::Backspace})},
      {"Ctrl-F and Ctrl-G, the find keys", "\x06\x07", Keys({Key::CtrlF, Key::CtrlG})},
      {"all", "aZ5 ", Keys({'a', 'Z', '5', ' '})},
  });
}

// Upper and lower case give the same Alt code. In the meta-bit row, 'x' is 0x78, and 0x78 + 0x80
// is 0xF8, sent as the two bytes C3 B8. Where a character has no Alt code, both it and the Esc are
// dropped. The digit stands in a literal of its own because a hex escape takes in every hex digit
// that follows it.
TEST(InputDecoderTest, AltWithLetters) {
  CheckCases({
      {"Esc prefix", "\x1bx", Keys({Key::AltX})},
      {"Esc prefix, shifted", "\x1bX", Keys({Key::AltX})},
      {"Esc prefix, digit",
       "\x1b"
       "3",
       Keys({*AltKeyFor('3')})},
      // xterm's meta bit in a UTF-8 locale: Alt-x arrives as U+00F8.
      {"xterm eightBitInput", "\xc3\xb8", Keys({Key::AltX})},
      {"Esc prefix, no Alt code", "\x1b!", ""},
      {"Esc prefix, Cyrillic", "\x1b\xd0\x9f", ""},
  });
}

// Typed text in each locale's code set arrives as code page 866; a byte the
// code set or code page 866 lacks is dropped, and none is ever Alt.
TEST(InputDecoderTest, TypedTextInEachLocaleCodeSet) {
  const std::string word = Cp866("Шаг ёЁ");
  const struct {
    const char* CodeSet;
    std::string Bytes;
    // Unlike Case::Expected, this holds the code page 866 characters themselves; the loop below
    // turns them into events and then into text.
    std::string Expected;
  } cases[] = {
      {"UTF-8", "\xd0\xa8\xd0\xb0\xd0\xb3 \xd1\x91\xd0\x81", word},
      {"KOI8-R", "\xfb\xc1\xc7\x20\xa3\xb3", word},
      {"CP1251", "\xd8\xe0\xe3\x20\xb8\xa8", word},
      {"ISO-8859-5", "\xc8\xd0\xd3\x20\xf1\xa1", word},
      {"CP866", "\x98\xa0\xa3\x20\xf1\xf0", word},
      {"IBM866", "\x98\xa0\xa3\x20\xf1\xf0", word},
      // Alt-X with the meta bit would be 0xF8: in KOI8-R it is a letter.
      {"KOI8-R", "\xf8", Cp866("Ь")},
      {"KOI8-R", "\x80", Cp866("─")},
      {"CP1251", "\x98\x80x", "x"},                // no character; no code page 866 form
      {"ISO-8859-5", "\x85\xf0x", Cp866("№x")},    // a C1 control is dropped
      {"ANSI_X3.4-1968", "\xd0\xa8", Cp866("Ш")},  // no locale: UTF-8
      {"NO-SUCH-CODESET", "\xd0\xa8", Cp866("Ш")},
  };
  for (const auto& c : cases) {
    std::vector<KeyCode> keys;
    // The cast comes before widening because char may be signed: Ш is 0x98 in code page 866 and
    // would otherwise become a negative number instead of key 0x98.
    for (char character : c.Expected)
      keys.push_back(CharKey(static_cast<unsigned char>(character)));
    std::vector<Event> events;
    for (KeyCode key : keys) events.push_back(Event::KeyPress(key));
    EXPECT_EQ(Decode(c.Bytes, InputCodeSet::Named(c.CodeSet)), Show(events))
        << c.CodeSet << " bytes: " << testing::PrintToString(c.Bytes);
  }
}

// The trailing 'a' in the later rows shows where decoding resumes. After a lone lead byte D0 the
// 'a' is no continuation, so it must be looked at again as a character and not swallowed. C0 AF
// would work out as 0x2F, a slash, if overlong forms were accepted.
TEST(InputDecoderTest, TypedUtf8BecomesCodePage866) {
  const std::string cyrillic = Cp866("Привет, Ёё №");
  std::vector<Event> expected;
  for (char c : cyrillic) {
    expected.push_back(Event::KeyPress(CharKey(static_cast<unsigned char>(c))));
  }
  // The 22 bytes of this UTF-8 literal must give exactly 12 key events, one for each character.
  EXPECT_EQ(Decode("Привет, Ёё №"), Show(expected));

  // Characters without a code page 866 form and malformed bytes are dropped,
  // and what follows them still arrives.
  CheckCases({
      {"euro sign", "€a", Keys({'a'})},
      {"CJK", "日a", Keys({'a'})},
      {"four bytes",
       "\xf0\x9f\x98\x80"
       "a",
       Keys({'a'})},
      {"stray continuation",
       "\x80"
       "a",
       Keys({'a'})},
      {"lead without continuation",
       "\xd0"
       "a",
       Keys({'a'})},
      {"overlong slash",
       "\xc0\xaf"
       "a",
       Keys({'a'})},
      {"invalid byte",
       "\xff"
       "a",
       Keys({'a'})},
  });
}

// The 'a' after a sequence checks that the decoder finds its exact end: stopping early would type
// leftovers such as "5A", and running on would eat the 'a'. A control byte that breaks off a CSI
// disappears with it, but an Esc that does so starts the next sequence and must be kept.
TEST(InputDecoderTest, UnknownSequencesAreDroppedNotTyped) {
  CheckCases({
      {"Ctrl-Up",
       "\x1b[1;5A"
       "a",
       Keys({'a'})},
      {"unknown number",
       "\x1b[99~"
       "a",
       Keys({'a'})},
      {"F12",
       "\x1b[24~"
       "a",
       Keys({'a'})},
      {"device attributes",
       "\x1b[?1;2c"
       "a",
       Keys({'a'})},
      {"kitty form",
       "\x1b[97;5u"
       "a",
       Keys({'a'})},
      {"rxvt Shift-Home",
       "\x1b[7$"
       "a",
       Keys({'a'})},
      {"SS3 unknown",
       "\x1bOx"
       "a",
       Keys({'a'})},
      {"linux unknown",
       "\x1b[[Z"
       "a",
       Keys({'a'})},
      {"control character",
       "\x01\x1a"
       "a",
       Keys({'a'})},
      {"CSI broken off by a control byte",
       "\x1b[1\x01"
       "a",
       Keys({'a'})},
      {"CSI broken off by a new sequence", "\x1b[1\x1b[A", Keys({Key::Up})},
      {"Esc with Enter",
       "\x1b\r"
       "a",
       Keys({'a'})},
  });
}

// The three numbers are button, column and row, and the final M or m tells press from release.
// Positions become zero-based, so 10;5 gives {9, 4}, and column 0 is refused because it would
// become -1. In the button number 32 marks motion, 64 the wheel and 16 Ctrl: 48 is a drag of
// button 0 with Ctrl, while 35 (32 + 3) is motion with no button held.
TEST(InputDecoderTest, SgrMouse) {
  CheckCases({
      {"press", "\x1b[<0;10;5M", Mouse(MouseAction::Press, {9, 4})},
      {"release", "\x1b[<0;10;5m", Mouse(MouseAction::Release, {9, 4})},
      {"right press", "\x1b[<2;1;1M", Mouse(MouseAction::Press, {0, 0}, 2)},
      {"drag", "\x1b[<32;11;5M", Mouse(MouseAction::Drag, {10, 4})},
      {"drag with Ctrl", "\x1b[<48;11;5M", Mouse(MouseAction::Drag, {10, 4})},
      {"wheel up", "\x1b[<64;3;7M", Mouse(MouseAction::WheelUp, {2, 6})},
      {"wheel down", "\x1b[<65;3;7M", Mouse(MouseAction::WheelDown, {2, 6})},
      {"past column 223", "\x1b[<0;300;240M", Mouse(MouseAction::Press, {299, 239})},
      {"wheel release", "\x1b[<64;3;7m", ""},
      {"horizontal wheel", "\x1b[<66;3;7M", ""},
      {"motion without a button", "\x1b[<35;3;7M", ""},
      {"column 0", "\x1b[<0;0;7M", ""},
      {"too few numbers",
       "\x1b[<0;7M"
       "a",
       Keys({'a'})},
  });
}

// An X10 release carries button code 3, which doesn't say which button went up. The decoder has to
// remember the press, so the press and release of the right button are fed to one decoder in a
// single case.
TEST(InputDecoderTest, X10Mouse) {
  // Takes zero-based positions. The protocol adds 32 to one-based ones, hence 33: column 9 is sent
  // as byte 42. Column 222 gives 255, the last value that fits in a byte.
  const auto x10 = [](int button, int column, int row) {
    return std::string("\x1b[M") + static_cast<char>(32 + button) + static_cast<char>(33 + column) +
           static_cast<char>(33 + row);
  };
  CheckCases({
      {"press", x10(0, 9, 4), Mouse(MouseAction::Press, {9, 4})},
      {"right press then release", x10(2, 1, 1) + x10(3, 1, 1),
       Mouse(MouseAction::Press, {1, 1}, 2) + ", " + Mouse(MouseAction::Release, {1, 1}, 2)},
      {"drag", x10(32, 5, 6), Mouse(MouseAction::Drag, {5, 6})},
      {"wheel", x10(64, 5, 6) + x10(65, 5, 6),
       Mouse(MouseAction::WheelUp, {5, 6}) + ", " + Mouse(MouseAction::WheelDown, {5, 6})},
      // Bytes above 0x7F are coordinates here, not UTF-8.
      {"column 200", x10(0, 200, 3) + "a",
       Mouse(MouseAction::Press, {200, 3}) + ", " + Keys({'a'})},
      {"last column", x10(0, 222, 3), Mouse(MouseAction::Press, {222, 3})},
  });
}

// A sequence in pieces, each piece a read of its own shortly after the last.
TEST(InputDecoderTest, SplitReadsJoin) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"\x1b", "[1;3R"}, Keys({Key::AltF3})},
      {{"\x1b[", "1;", "3", "R"}, Keys({Key::AltF3})},
      {{"\x1b", "O", "P"}, Keys({Key::F1})},
      {{"\x1b", "\x1b", "[", "[", "A"}, Keys({Key::AltF1})},
      {{"\x1b[<0;2", "50;3", "M"}, Mouse(MouseAction::Press, {249, 2})},
      {{"\x1b[M", " ", "!!"}, Mouse(MouseAction::Press, {0, 0})},
      {{"\xd0", "\x9f"}, Keys({CharKey(static_cast<unsigned char>(Cp866("П")[0]))})},
      {{"\xe2\x84", "\x96"}, Keys({CharKey(static_cast<unsigned char>(Cp866("№")[0]))})},
      {{"\x1b", "x"}, Keys({Key::AltX})},
  };
  for (const auto& [pieces, expected] : cases) {
    // The default code set has to be UTF-8 for the split П and № below to join.
    InputDecoder decoder;
    std::vector<Event> events;
    Millis now{100};
    for (const std::string& piece : pieces) {
      for (const Event& e : decoder.Feed(piece, now)) events.push_back(e);
      // The longest case has five pieces and lasts 40 ms, more than the 25 ms delay, so the wait
      // must count from the latest piece and not from the first.
      now += 10ms;  // well inside the Esc delay
    }
    // Expire is not called, so each event must come out of Feed as soon as its last byte arrives.
    EXPECT_EQ(Show(events), expected) << testing::PrintToString(pieces);
  }
}

TEST(InputDecoderTest, LoneEscWaitsForTheDelay) {
  InputDecoder decoder;
  EXPECT_EQ(Show(decoder.Feed("\x1b", 1000ms)), "");
  // The deadline is the arrival time of the Esc plus the delay, not a duration from now.
  EXPECT_EQ(decoder.Deadline(), 1000ms + InputDecoder::kEscDelay);
  EXPECT_EQ(Show(decoder.Expire(1024ms)), "");
  // The deadline itself counts as passed: nothing at 1024 ms, the key at 1025 ms. These literal
  // times fix the delay at 25 ms and must change along with kEscDelay.
  EXPECT_EQ(Show(decoder.Expire(1025ms)), Keys({Key::Esc}));
  EXPECT_EQ(decoder.Deadline(), std::nullopt);

  // A byte after the delay is a key of its own, even when nobody called
  // Expire in between.
  EXPECT_EQ(Show(decoder.Feed("\x1b", 5000ms)), "");
  // Feed settles the overdue Esc before it looks at the new byte. Without that step, Esc and 'x'
  // would join into Alt-X although 30 ms lie between them.
  EXPECT_EQ(Show(decoder.Feed("x", 5030ms)), Keys({Key::Esc, 'x'}));
}

// Waiting Escs turn into keys, and Esc O, which could have begun a function key, turns into Alt
// with the letter. Started sequences and characters vanish without typing their pieces. In the
// last row the first Esc is still a key, while the CSI begun by the second is dropped.
TEST(InputDecoderTest, WhatTimesOutUnfinished) {
  CheckCases({
      {"two Escs", "\x1b\x1b", Keys({Key::Esc, Key::Esc})},
      {"three Escs", "\x1b\x1b\x1b", Keys({Key::Esc, Key::Esc, Key::Esc})},
      {"Alt-Shift-O", "\x1bO", Keys({*AltKeyFor('O')})},
      {"started CSI", "\x1b[1;", ""},
      {"started SGR mouse", "\x1b[<0;1", ""},
      {"started X10 mouse", "\x1b[M ", ""},
      {"started UTF-8", "\xd0", ""},
      {"Esc and started CSI", "\x1b\x1b[", Keys({Key::Esc})},
  });
}

// Esc and a function key in one burst are Alt with the key, the
// terminal's own encoding; once the Esc delay has passed they are two keys,
// however soon the function key follows.
TEST(InputDecoderTest, EscBeforeAFunctionKeyIsAltOnlyInOneBurst) {
  const struct {
    std::string After;
    Millis Delay;
    std::string Expected;
  } cases[] = {
      {"\x1b[15~", 0ms, Keys({Key::AltF5})},         {"\x1b[15~", 20ms, Keys({Key::AltF5})},
      {"\x1b[15~", 30ms, Keys({Key::Esc, Key::F5})}, {"\x1b[19~", 300ms, Keys({Key::Esc, Key::F8})},
      {"\x1bOR", 500ms, Keys({Key::Esc, Key::F3})},  {"3", 300ms, Keys({Key::Esc, '3'})},
  };
  for (const auto& c : cases) {
    InputDecoder decoder;
    std::vector<Event> events = decoder.Feed("\x1b", 0ms);
    // Plays the part of a caller that wakes at the deadline. At 20 ms this step is skipped and the
    // bytes join into Alt-F5; at 30 ms the Esc has already been given out at 25 ms, and F5 comes
    // alone.
    if (c.Delay >= InputDecoder::kEscDelay) {
      for (const Event& e : decoder.Expire(InputDecoder::kEscDelay)) events.push_back(e);
    }
    for (const Event& e : decoder.Feed(c.After, c.Delay)) events.push_back(e);
    // Collects anything left over, so that a surplus key would show up in the comparison.
    for (const Event& e : decoder.Expire(c.Delay + 1000ms)) events.push_back(e);
    EXPECT_EQ(Show(events), c.Expected)
        << testing::PrintToString(c.After) << " after " << c.Delay.count() << " ms";
  }
}

// Modifier 2 is Shift, 5 is Ctrl and 6 is both (1 + 1 + 4). In rxvt a lower-case final letter
// marks Shift on a cursor key, and Shift changes the number of a function key: F6 is 17, with
// Shift 29, and ^ adds Ctrl. Ctrl-W is 'W' with only its low five bits kept, 0x57 to 0x17.
TEST(InputDecoderTest, KeysWithCtrlAndShift) {
  CheckCases({
      {"xterm", "\x1b[1;5H", Keys({Key::CtrlHome})},
      {"xterm", "\x1b[1;5F", Keys({Key::CtrlEnd})},
      {"tmux", "\x1b[1;5~", Keys({Key::CtrlHome})},
      {"tmux", "\x1b[4;5~", Keys({Key::CtrlEnd})},
      {"rxvt", "\x1b[7^", Keys({Key::CtrlHome})},
      {"rxvt", "\x1b[8^", Keys({Key::CtrlEnd})},
      {"xterm", "\x1b[15;5~", Keys({Key::CtrlF5})},
      {"xterm", "\x1b[17;5~", Keys({Key::CtrlF6})},
      {"xterm", "\x1b[17;6~", Keys({Key::ShiftCtrlF6})},
      {"rxvt", "\x1b[15^", Keys({Key::CtrlF5})},
      {"rxvt", "\x1b[17^", Keys({Key::CtrlF6})},
      {"rxvt", "\x1b[29^", Keys({Key::ShiftCtrlF6})},
      {"xterm", "\x1b[1;2A", Keys({Key::ShiftUp})},
      {"xterm", "\x1b[1;2B", Keys({Key::ShiftDown})},
      {"xterm", "\x1b[1;2D", Keys({Key::ShiftLeft})},
      {"xterm", "\x1b[1;2C", Keys({Key::ShiftRight})},
      {"rxvt", "\x1b[a", Keys({Key::ShiftUp})},
      {"rxvt", "\x1b[d", Keys({Key::ShiftLeft})},
      {"all", "\x17", Keys({Key::CtrlW})},
      {"Esc prefix, Alt-1",
       "\x1b"
       "1",
       Keys({*AltKeyFor('1')})},
      {"Esc prefix, Alt-9",
       "\x1b"
       "9",
       Keys({*AltKeyFor('9')})},
  });
}

TEST(InputDecoderTest, ResetForgetsWaitingBytes) {
  InputDecoder decoder;
  decoder.Feed("\x1b[1;", 0ms);
  decoder.Reset();
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
  // Had the start survived, these bytes would complete Esc [1;3R and give Alt-F3. Only 5 ms have
  // passed, so the delay can't be what separated them.
  EXPECT_EQ(Show(decoder.Feed("3R", 5ms)), Keys({'3', 'R'}));
}

}  // namespace
}  // namespace tui
