/*
 * Compares the tail of a name with the extension, and lets that one test decide both adding and
 * removing it.
 */
#include "changes/file_extension.h"

#include <algorithm>
#include <cctype>

bool HasExtension(std::string_view name, std::string_view extension) {
  if (name.size() < extension.size()) return false;
  return std::equal(extension.begin(), extension.end(), name.end() - extension.size(),
                    [](char a, char b) {
                      // tolower takes no negative values but EOF, so bytes above 0x7F need the
                      // cast where char is signed.
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

std::string AppendExtension(std::string_view name, std::string_view extension) {
  std::string full(name);
  if (!HasExtension(name, extension)) full += extension;
  return full;
}

std::string_view WithoutExtension(std::string_view name, std::string_view extension) {
  return HasExtension(name, extension) ? name.substr(0, name.size() - extension.size()) : name;
}
