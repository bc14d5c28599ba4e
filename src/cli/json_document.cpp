/*
 * Reads a JSON text into a tree of JsonValue by recursive descent: Value looks at the first
 * character and hands over to Object, Array, String, Number or Literal, and the first two call
 * Value again for their contents. All of them move the shared position at_ forward. A problem is
 * thrown as Refused from whatever depth it is met at, and ReadJson turns it into a returned
 * refusal with its line. Numbers stay as text, while strings are unescaped.
 */
#include "cli/json_document.h"

#include <algorithm>
#include <set>

#include "text/cp866.h"

namespace {

// Bounds the recursion, and with it the stack a document can use: 32 containers inside one another
// are read, the 33rd is refused.
constexpr int kDeepestNesting = 32;
constexpr std::string_view kNotJson = "Ошибка разбора JSON";

// Thrown inside the reader and caught in ReadJson, so that the parsing methods need not pass a
// failure up through each level.
struct Refused {
  JsonRefusal Refusal;
};

class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {
    if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;  // a byte order mark some editors write
  }

  void Document(JsonValue& document) {
    Value(document, "", 0);
    SkipBlanks();
    // Only blanks may follow the value; a second value such as in "{} {}" is refused.
    if (at_ != text_.size()) Fail(kNotJson);
  }

 private:
  [[noreturn]] void Fail(std::string_view message) const {
    throw Refused{{line_, std::string(message)}};
  }

  // The one place where lines are counted. That is enough, because a raw line break inside a
  // string is refused.
  void SkipBlanks() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '\n') {
        ++line_;
      } else if (c != ' ' && c != '\t' && c != '\r') {
        return;
      }
      ++at_;
    }
  }

  bool Take(char c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  void Expect(char c) {
    SkipBlanks();
    if (!Take(c)) Fail(kNotJson);
  }

  // The line is noted after the blanks, so it is the line where the value itself begins. `path`
  // names the place for messages, and `depth` counts the containers around it.
  void Value(JsonValue& value, const std::string& path, int depth) {
    SkipBlanks();
    if (at_ >= text_.size()) Fail(kNotJson);
    value.Line = line_;
    const char c = text_[at_];
    if (c == '{' || c == '[') {
      if (depth >= kDeepestNesting) Fail("Ошибка разбора JSON: слишком глубокая вложенность");
      if (c == '{') {
        Object(value, path, depth + 1);
      } else {
        Array(value, path, depth + 1);
      }
    } else if (c == '"') {
      value.Type = JsonValue::Kind::String;
      value.Text = String();
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      value.Type = JsonValue::Kind::Number;
      value.Text = Number();
    } else {
      Literal(value);
    }
  }

  void Object(JsonValue& value, const std::string& path, int depth) {
    value.Type = JsonValue::Kind::Object;
    ++at_;
    SkipBlanks();
    if (Take('}')) return;
    std::set<std::string, std::less<>> names;
    do {
      SkipBlanks();
      // Checked again after each comma, so a comma before the closing brace is refused.
      if (at_ >= text_.size() || text_[at_] != '"') Fail(kNotJson);
      const int line = line_;
      std::string name = String();
      const std::string memberPath = MemberPath(path, name);
      if (!names.insert(name).second) {
        throw Refused{{line, "поле \"" + memberPath + "\" указано дважды"}};
      }
      Expect(':');
      // The reference stays good during the recursion, which adds to the member's own value and
      // not to this list.
      JsonMember& member = value.Members.emplace_back();
      member.Name = std::move(name);
      Value(member.Value, memberPath, depth);
      SkipBlanks();
    } while (Take(','));
    Expect('}');
  }

  void Array(JsonValue& value, const std::string& path, int depth) {
    value.Type = JsonValue::Kind::Array;
    ++at_;
    SkipBlanks();
    if (Take(']')) return;
    // A comma before the closing bracket is refused: Value then meets ']' and ends in Literal,
    // which fails.
    do {
      JsonValue& item = value.Items.emplace_back();
      Value(item, ItemPath(path, value.Items.size() - 1), depth);
      SkipBlanks();
    } while (Take(','));
    Expect(']');
  }

  // Compares only the beginning, so "truex" passes here and is refused by the caller, which finds
  // 'x' where a comma, a closing bracket or the end must be. Text keeps the word, which tells true
  // from false.
  void Literal(JsonValue& value) {
    for (const std::string_view word : {"true", "false", "null"}) {
      if (text_.substr(at_).starts_with(word)) {
        at_ += word.size();
        value.Type = word == "null" ? JsonValue::Kind::Null : JsonValue::Kind::Boolean;
        value.Text = word;
        return;
      }
    }
    Fail(kNotJson);
  }

  std::size_t Digits() {
    const std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    return at_ - start;
  }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
  std::string Number() {
    const std::size_t start = at_;
    Take('-');
    // A leading zero stands alone: "0" and "0.5" are read, "01" is refused.
    if (Take('0')) {
      if (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') Fail(kNotJson);
    } else if (Digits() == 0) {
      Fail(kNotJson);
    }
    if (Take('.') && Digits() == 0) Fail(kNotJson);
    if (Take('e') || Take('E')) {
      if (!Take('+')) Take('-');
      if (Digits() == 0) Fail(kNotJson);
    }
    // The digits are returned as written, so no precision is lost here; "1.50" stays "1.50".
    return std::string(text_.substr(start, at_ - start));
  }

  unsigned Hex4() {
    // at_ does not pass the end of the text, so the subtraction cannot wrap round.
    if (text_.size() - at_ < 4) Fail(kNotJson);
    unsigned value = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text_[at_++];
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) Fail(kNotJson);
      value = value * 16 + static_cast<unsigned>(digit);
    }
    return value;
  }

  // A \u escape, with the second half of a surrogate pair.
  char32_t Escaped() {
    const unsigned first = Hex4();
    if (first < 0xD800 || first > 0xDFFF) return first;
    if (first > 0xDBFF || !Take('\\') || !Take('u')) Fail("Ошибка разбора JSON: неполный знак \\u");
    const unsigned second = Hex4();
    if (second < 0xDC00 || second > 0xDFFF) Fail("Ошибка разбора JSON: неполный знак \\u");
    return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
  }

  // Called with at_ on the opening quote and leaves it after the closing one. Member names are
  // read here too, so duplicates are compared after unescaping.
  std::string String() {
    ++at_;
    std::string value;
    while (true) {
      if (at_ >= text_.size()) Fail(kNotJson);
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') break;
      if (c < 0x20) Fail(kNotJson);  // a control character must be escaped, a line end too
      if (c == '\\') {
        ++at_;
        if (at_ >= text_.size()) Fail(kNotJson);
        const char e = text_[at_++];
        switch (e) {
          case '"':
          case '\\':
          case '/':
            value += e;
            break;
          case 'b':
            value += '\b';
            break;
          case 'f':
            value += '\f';
            break;
          case 'n':
            value += '\n';
            break;
          case 'r':
            value += '\r';
            break;
          case 't':
            value += '\t';
            break;
          case 'u':
            AppendUtf8(value, Escaped());
            break;
          default:
            Fail(kNotJson);
        }
        continue;
      }
      // Unescaped text is checked one character at a time and its bytes are copied unchanged.
      const std::optional<DecodedUtf8> decoded = DecodeUtf8(text_.substr(at_));
      if (!decoded) Fail("Ошибка разбора JSON: текст не в UTF-8");
      value.append(text_.substr(at_, static_cast<std::size_t>(decoded->Length)));
      at_ += static_cast<std::size_t>(decoded->Length);
    }
    ++at_;
    return value;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
};

}  // namespace

// Null when there is no such member, which includes any value read as something other than an
// object. Names read by ReadJson do not repeat within an object, so the first match is the only
// one.
const JsonValue* JsonValue::Find(std::string_view name) const {
  const auto found = std::ranges::find(Members, name, &JsonMember::Name);
  return found == Members.end() ? nullptr : &found->Value;
}

// The outermost object has an empty path, so its members get no leading dot: "" and "a" give "a",
// then "a" and "b" give "a.b".
std::string MemberPath(std::string_view objectPath, std::string_view name) {
  std::string path(objectPath);
  if (!path.empty()) path += '.';
  return path.append(name);
}

// Items are counted from 1 for the reader of the message: index 0 of "a" is "a[1]".
std::string ItemPath(std::string_view arrayPath, std::size_t index) {
  return std::string(arrayPath) + "[" + std::to_string(index + 1) + "]";
}

// Whatever `document` held is cleared first. After a refusal it keeps the part read so far, so it
// is to be used only when nothing is returned.
std::optional<JsonRefusal> ReadJson(std::string_view text, JsonValue& document) {
  document = JsonValue{};
  try {
    JsonReader(text).Document(document);
  } catch (const Refused& refused) {
    return refused.Refusal;
  }
  return std::nullopt;
}
