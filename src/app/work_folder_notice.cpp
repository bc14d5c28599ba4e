/*
 * Shortens the folder to "~" where it lies under home and builds the message in code page 866,
 * without the name if that cannot be converted.
 */
#include "app/work_folder_notice.h"

#include <optional>

#include "text/cp866.h"

std::string NewWorkFolderNotice(std::string_view folderUtf8, std::string_view home) {
  std::string shown(folderUtf8);
  while (home.size() > 1 && home.ends_with('/')) home.remove_suffix(1);
  // The "/" check keeps home "/u/ab" from matching the folder "/u/abc".
  if (!home.empty() && home != "/" && folderUtf8.starts_with(home) &&
      (folderUtf8.size() == home.size() || folderUtf8[home.size()] == '/')) {
    shown.assign(1, '~');
    shown.append(folderUtf8.substr(home.size()));
  }
  const std::optional<std::string> name = Utf8ToCp866(shown);
  if (!name) return Cp866("Создана новая рабочая папка");
  return *name + Cp866(" - новая рабочая папка");
}
