#include "terminal/input_decoder.h"

#include "text/cp866.h"

namespace tui {

namespace {

constexpr char kEsc = '\x1b';
// A control sequence longer than this is garbage, not a key.
constexpr std::size_t kMaxSequence = 48;

bool IsFunctionKey(KeyCode key) { return key >= Key::F1 && key <= Key::F10; }
int FunctionNumber(KeyCode key) { return ((key - Key::F1) >> 8) + 1; }

// The key with an xterm modifier parameter (1 none, 2 Shift, 3 Alt, 5 Ctrl,
// 6 Shift-Ctrl); nothing for the combinations that have no key code of
// their own.
std::optional<KeyCode> WithModifier(KeyCode key, int modifier) {
  struct Modified {
    KeyCode Plain;
    int Modifier;
    KeyCode Result;
  };
  static constexpr Modified kModified[] = {
      {Key::PgUp, 5, Key::CtrlPgUp},    {Key::PgDn, 5, Key::CtrlPgDn},
      {Key::Home, 5, Key::CtrlHome},    {Key::End, 5, Key::CtrlEnd},
      {Key::F5, 5, Key::CtrlF5},        {Key::F6, 5, Key::CtrlF6},
      {Key::F6, 6, Key::ShiftCtrlF6},   {Key::Up, 2, Key::ShiftUp},
      {Key::Down, 2, Key::ShiftDown},   {Key::Left, 2, Key::ShiftLeft},
      {Key::Right, 2, Key::ShiftRight},
  };
  if (modifier == 1) return key;
  if (modifier == 3 && IsFunctionKey(key)) return AltFunctionKey(FunctionNumber(key));
  for (const Modified& m : kModified) {
    if (m.Plain == key && m.Modifier == modifier) return m.Result;
  }
  return std::nullopt;
}

// The key of a CSI or SS3 sequence that ends in a letter.
std::optional<KeyCode> LetterKey(char final) {
  switch (final) {
    case 'A':
      return Key::Up;
    case 'B':
      return Key::Down;
    case 'C':
      return Key::Right;
    case 'D':
      return Key::Left;
    case 'H':
      return Key::Home;
    case 'F':
      return Key::End;
    case 'P':
      return Key::F1;
    case 'Q':
      return Key::F2;
    case 'R':
      return Key::F3;
    case 'S':
      return Key::F4;
    default:
      return std::nullopt;
  }
}

// The key of CSI n ~ (xterm, tmux, rxvt and the Linux console share them).
std::optional<KeyCode> TildeKey(int number) {
  switch (number) {
    case 1:
    case 7:
      return Key::Home;
    case 2:
      return Key::Ins;
    case 3:
      return Key::Del;
    case 4:
    case 8:
      return Key::End;
    case 5:
      return Key::PgUp;
    case 6:
      return Key::PgDn;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return FunctionKey(number - 10);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return FunctionKey(number - 11);
    default:
      return std::nullopt;
  }
}

// Numeric parameters "n;n;n"; nothing if any is empty, not a number, or
// absurdly large.
std::optional<std::vector<int>> Parameters(std::string_view text) {
  std::vector<int> values;
  if (text.empty()) return values;
  int value = 0;
  bool digits = false;
  for (char c : text) {
    if (c == ';') {
      if (!digits) return std::nullopt;
      values.push_back(value);
      value = 0;
      digits = false;
    } else if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      if (value > 100000) return std::nullopt;
      digits = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  values.push_back(value);
  return values;
}

std::optional<Event> KeyEvent(std::optional<KeyCode> key) {
  if (!key) return std::nullopt;
  return Event::KeyPress(*key);
}

// A key of the CSI or SS3 forms "<letter>", "1;<mod><letter>", "<mod><letter>".
std::optional<Event> ModifiedLetter(const std::vector<int>& params, char final) {
  auto key = LetterKey(final);
  if (!key) return std::nullopt;
  if (params.empty()) return Event::KeyPress(*key);
  if (params.size() == 1) return KeyEvent(WithModifier(*key, params[0]));
  if (params.size() == 2 && params[0] == 1) return KeyEvent(WithModifier(*key, params[1]));
  return std::nullopt;
}

std::optional<Event> TildeSequence(const std::vector<int>& params) {
  if (params.empty() || params.size() > 2) return std::nullopt;
  auto key = TildeKey(params[0]);
  if (!key) return std::nullopt;
  return KeyEvent(WithModifier(*key, params.size() == 2 ? params[1] : 1));
}

// rxvt's Ctrl forms: CSI n^ (CSI 29^ is Shift-Ctrl-F6, Shift-F6 being F16).
std::optional<Event> CaretSequence(const std::vector<int>& params) {
  if (params.size() != 1) return std::nullopt;
  if (params[0] == 29) return Event::KeyPress(Key::ShiftCtrlF6);
  auto key = TildeKey(params[0]);
  if (!key) return std::nullopt;
  return KeyEvent(WithModifier(*key, 5));
}

// A mouse report's button byte (without the X10 offset of 32): wheel,
// motion or button. `released` is the SGR form's final 'm'.
std::optional<MouseEvent> MouseFromButton(int button, bool released, Point where, int& lastButton) {
  if (where.X < 0 || where.Y < 0) return std::nullopt;
  const int number = button & 3;
  if (button & 64) {
    if (released || number > 1) return std::nullopt;
    return MouseEvent{number == 0 ? MouseAction::WheelUp : MouseAction::WheelDown, where, 0};
  }
  if (button & 32) {
    if (number == 3) return std::nullopt;
    return MouseEvent{MouseAction::Drag, where, number};
  }
  if (number == 3) return MouseEvent{MouseAction::Release, where, lastButton};
  if (released) return MouseEvent{MouseAction::Release, where, number};
  lastButton = number;
  return MouseEvent{MouseAction::Press, where, number};
}

std::optional<Event> MouseEventOf(std::optional<MouseEvent> mouse) {
  if (!mouse) return std::nullopt;
  return Event::MouseAt(mouse->Action, mouse->Where, mouse->Button);
}

// Latin letters with the meta bit as xterm sends them in a UTF-8 locale:
// U+00C1..U+00DA and U+00E1..U+00FA. None of them is in code page 866.
std::optional<KeyCode> MetaLetter(char32_t character) {
  if (character < 0xC0 || character > 0xFF) return std::nullopt;
  const char letter = static_cast<char>(character - 0x80);
  const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
  return isLetter ? AltKeyFor(letter) : std::nullopt;
}

}  // namespace

std::vector<Event> InputDecoder::Feed(std::string_view bytes, Millis now) {
  std::vector<Event> out = Expire(now);
  if (bytes.empty()) return out;
  pending_.append(bytes);
  lastByteAt_ = now;
  while (!pending_.empty()) {
    auto piece = ParseOne(pending_);
    if (!piece) break;
    pending_.erase(0, piece->Length);
    if (piece->Result) out.push_back(*piece->Result);
  }
  return out;
}

std::vector<Event> InputDecoder::Expire(Millis now) {
  std::vector<Event> out;
  if (!pending_.empty() && now >= lastByteAt_ + kEscDelay) ResolveTimedOut(out);
  return out;
}

std::optional<Millis> InputDecoder::Deadline() const {
  if (pending_.empty()) return std::nullopt;
  return lastByteAt_ + kEscDelay;
}

void InputDecoder::Reset() {
  pending_.clear();
  lastButton_ = 0;
}

// What is left waiting once its sequence can no longer be completed: an Esc
// (one or more) on its own, Esc with one character (Alt with it), or the
// start of a sequence or a UTF-8 character, which is dropped.
void InputDecoder::ResolveTimedOut(std::vector<Event>& out) {
  while (pending_.size() >= 2 && pending_[0] == kEsc && pending_[1] == kEsc) {
    out.push_back(Event::KeyPress(Key::Esc));
    pending_.erase(0, 1);
  }
  if (pending_ == std::string(1, kEsc)) {
    out.push_back(Event::KeyPress(Key::Esc));
  } else if (pending_.size() == 2 && pending_[0] == kEsc) {
    if (auto alt = AltKeyFor(pending_[1])) out.push_back(Event::KeyPress(*alt));
  }
  pending_.clear();
}

std::optional<InputDecoder::Piece> InputDecoder::ParseOne(std::string_view bytes) {
  return bytes[0] == kEsc ? ParseEscape(bytes) : ParseText(bytes);
}

std::optional<InputDecoder::Piece> InputDecoder::ParseEscape(std::string_view bytes) {
  if (bytes.size() < 2) return std::nullopt;
  const char second = bytes[1];
  if (second == '[') return ParseCsi(bytes);
  if (second == 'O') return ParseSs3(bytes);
  if (second == kEsc) {
    // A run of Escs: the first stands alone.
    if (bytes.size() >= 3 && bytes[2] == kEsc) return Piece{1, Event::KeyPress(Key::Esc)};
    // Esc before a function key's sequence: Alt with that key.
    auto inner = ParseEscape(bytes.substr(1));
    if (!inner) return std::nullopt;
    Piece piece{inner->Length + 1, std::nullopt};
    if (inner->Result && inner->Result->Kind == EventKind::Key &&
        IsFunctionKey(inner->Result->Key)) {
      piece.Result = Event::KeyPress(AltFunctionKey(FunctionNumber(inner->Result->Key)));
    }
    return piece;
  }
  const auto byte = static_cast<unsigned char>(second);
  if (byte >= 0x20 && byte < 0x7F) {
    auto alt = AltKeyFor(second);
    return Piece{2, alt ? std::optional(Event::KeyPress(*alt)) : std::nullopt};
  }
  if (byte >= 0x80 && codeSet_.IsUtf8()) {
    // Alt with a Cyrillic letter has no key code: drop the whole character.
    auto character = ParseUtf8(bytes.substr(1));
    if (!character) return std::nullopt;
    return Piece{character->Length + 1, std::nullopt};
  }
  return Piece{2, std::nullopt};
}

std::optional<InputDecoder::Piece> InputDecoder::ParseCsi(std::string_view bytes) {
  // Linux console F1..F5: ESC [ [ A..E.
  if (bytes.size() >= 3 && bytes[2] == '[') {
    if (bytes.size() < 4) return std::nullopt;
    const char final = bytes[3];
    if (final >= 'A' && final <= 'E')
      return Piece{4, Event::KeyPress(FunctionKey(final - 'A' + 1))};
    return Piece{4, std::nullopt};
  }
  if (bytes.size() >= 3 && bytes[2] == 'M') return ParseX10Mouse(bytes);
  for (std::size_t i = 2; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    // Parameters and intermediates run on; rxvt ends its Shift forms in '$'.
    if (byte >= 0x20 && byte <= 0x3F && byte != '$') {
      if (i + 1 >= kMaxSequence) return Piece{i + 1, std::nullopt};
      continue;
    }
    if (byte < 0x20 || byte > 0x7E) return Piece{i, std::nullopt};  // broken off
    const char final = static_cast<char>(byte);
    const std::string_view body = bytes.substr(2, i - 2);
    Piece piece{i + 1, std::nullopt};
    if (!body.empty() && body[0] == '<') {
      auto params = Parameters(body.substr(1));
      if ((final == 'M' || final == 'm') && params && params->size() == 3) {
        const auto& p = *params;
        piece.Result =
            MouseEventOf(MouseFromButton(p[0], final == 'm', {p[1] - 1, p[2] - 1}, lastButton_));
      }
      return piece;
    }
    auto params = Parameters(body);
    if (!params) return piece;
    if (final == '~') {
      piece.Result = TildeSequence(*params);
    } else if (final == '^') {
      piece.Result = CaretSequence(*params);
    } else if (final == 'Z' && params->empty()) {
      piece.Result = Event::KeyPress(Key::ShiftTab);
    } else if (final >= 'a' && final <= 'd' && params->empty()) {
      // rxvt's Shift with the arrows.
      piece.Result = KeyEvent(WithModifier(*LetterKey(static_cast<char>(final - 'a' + 'A')), 2));
    } else {
      piece.Result = ModifiedLetter(*params, final);
    }
    return piece;
  }
  return std::nullopt;
}

std::optional<InputDecoder::Piece> InputDecoder::ParseSs3(std::string_view bytes) {
  for (std::size_t i = 2; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if ((c >= '0' && c <= '9') || c == ';') {
      if (i + 1 >= kMaxSequence) return Piece{i + 1, std::nullopt};
      continue;
    }
    if (c < 0x40 || c > 0x7E) return Piece{i, std::nullopt};  // broken off
    Piece piece{i + 1, std::nullopt};
    if (c == 'M' && i == 2) {
      piece.Result = Event::KeyPress(Key::Enter);  // keypad Enter
    } else if (auto params = Parameters(bytes.substr(2, i - 2))) {
      piece.Result = ModifiedLetter(*params, c);
    }
    return piece;
  }
  return std::nullopt;
}

// ESC [ M b x y: three bytes, each with 32 added, coordinates from 1.
std::optional<InputDecoder::Piece> InputDecoder::ParseX10Mouse(std::string_view bytes) {
  if (bytes.size() < 6) return std::nullopt;
  const int button = static_cast<unsigned char>(bytes[3]) - 32;
  const Point where{static_cast<unsigned char>(bytes[4]) - 33,
                    static_cast<unsigned char>(bytes[5]) - 33};
  if (button < 0) return Piece{6, std::nullopt};
  return Piece{6, MouseEventOf(MouseFromButton(button, false, where, lastButton_))};
}

std::optional<InputDecoder::Piece> InputDecoder::ParseText(std::string_view bytes) {
  const auto byte = static_cast<unsigned char>(bytes[0]);
  switch (byte) {
    case '\r':
    case '\n':
      return Piece{1, Event::KeyPress(Key::Enter)};
    case '\t':
      return Piece{1, Event::KeyPress(Key::Tab)};
    case 0x7F:
    case 0x08:
      return Piece{1, Event::KeyPress(Key::Backspace)};
    case 0x06:
      return Piece{1, Event::KeyPress(Key::CtrlF)};
    case 0x07:
      return Piece{1, Event::KeyPress(Key::CtrlG)};
    case 0x17:
      return Piece{1, Event::KeyPress(Key::CtrlW)};
    default:
      break;
  }
  if (byte < 0x20) return Piece{1, std::nullopt};
  if (byte < 0x80) return Piece{1, Event::KeyPress(CharKey(byte))};
  if (!codeSet_.IsUtf8()) {
    auto character = codeSet_.Cp866Of(byte);
    return Piece{1, character ? std::optional(Event::KeyPress(CharKey(*character))) : std::nullopt};
  }
  return ParseUtf8(bytes);
}

// One UTF-8 character: its code page 866 byte, Alt with a meta letter, or
// nothing for a character the code page lacks and for malformed bytes.
std::optional<InputDecoder::Piece> InputDecoder::ParseUtf8(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  } else {
    return Piece{1, std::nullopt};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= bytes.size()) return std::nullopt;
    if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) return Piece{i, std::nullopt};
  }
  Piece piece{length, std::nullopt};
  auto decoded = DecodeUtf8(bytes.substr(0, length));
  if (!decoded) return piece;
  if (auto byte = UnicodeToCp866(decoded->Character)) {
    piece.Result = Event::KeyPress(CharKey(*byte));
  } else if (auto alt = MetaLetter(decoded->Character)) {
    piece.Result = Event::KeyPress(*alt);
  }
  return piece;
}

}  // namespace tui
