// A locale for a test in a code set the system may not have installed: the
// LOCPATH under which it exists, "" when the system has it, else a folder
// that localedef builds it in; nothing when neither works.
#pragma once

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/terminal_session.h"

// `locale` as "ru_RU.KOI8-R": its source "ru_RU" and its code set "KOI8-R".
inline std::optional<std::string> BuiltLocalePath(const std::string& locale,
                                                  const std::filesystem::path& folder) {
  const std::size_t dot = locale.find('.');
  // locale -a names the code set in small letters without punctuation.
  std::string listed = locale.substr(0, dot + 1);
  for (const char c : locale.substr(dot + 1)) {
    if (std::isalnum(static_cast<unsigned char>(c)))
      listed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (std::system(
          ("locale -a 2>/dev/null | grep -qix " + TerminalSession::Quoted(listed)).c_str()) == 0)
    return "";
  const std::filesystem::path built = folder / "locales";
  std::filesystem::create_directories(built);
  const std::string command =
      "localedef -i " + locale.substr(0, dot) + " -f " + locale.substr(dot + 1) + " " +
      TerminalSession::Quoted((built / locale).string()) + " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return std::nullopt;
  return built.string();
}
