// A JSON document (RFC 8259) read for a reader that must say where each
// value stands: every value with its line, numbers with their text as
// written, the members of an object in their order. Refused, with the line:
// text that is no JSON or no UTF-8, a member named twice in one object
// (with its path), nesting deeper than a plant's document could need.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct JsonMember;

struct JsonValue {
  enum class Kind { Null, Boolean, Number, String, Array, Object };
  Kind Type = Kind::Null;
  int Line = 1;
  std::string Text;  // a number as written, a string's characters (UTF-8), "true" or "false"
  std::vector<JsonValue> Items;     // of an array
  std::vector<JsonMember> Members;  // of an object

  // The member of that name, or nullptr.
  const JsonValue* Find(std::string_view name) const;
};

struct JsonMember {
  std::string Name;
  JsonValue Value;
};

// Why a text gives no document, and the line (from 1) where it was seen.
struct JsonRefusal {
  int Line = 0;
  std::string Message;  // UTF-8
};

// The path of a member as the refusals name it ("Products[2].CycleTime":
// array items counted from 1): the member's name after that of its object,
// an item's number after that of its array.
std::string MemberPath(std::string_view objectPath, std::string_view name);
std::string ItemPath(std::string_view arrayPath, std::size_t index);

std::optional<JsonRefusal> ReadJson(std::string_view text, JsonValue& document);
