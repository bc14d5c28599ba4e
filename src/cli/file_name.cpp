/*
 * Turns words of the command line into file names held in both encodings, derives one name from
 * another, and tells before writing whether a name is already taken by something other than a
 * regular file.
 */
#include "cli/file_name.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "cli/diagnostics.h"
#include "text/cp866.h"

std::optional<FileName> NameOnCommandLine(std::string_view utf8) {
  std::optional<std::string> cp866 = Utf8ToCp866(utf8);
  if (!cp866 || cp866->empty()) {
    Complain("", "имя файла \"" + std::string(utf8) +
                     "\" пусто или не записывается в кодовой странице 866");
    return std::nullopt;
  }
  return FileName{std::string(utf8), std::move(*cp866)};
}

// Only a dot inside the last part counts: in "dir.v1/plan" the last dot is at 3 and the part
// starts at 7, so the extension is appended.
std::string WithExtension(std::string_view utf8, std::string_view extension) {
  const std::size_t slash = utf8.rfind('/');
  const std::size_t partStart = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = utf8.rfind('.');
  // A dot that starts the last part names a hidden file, not an extension.
  const bool hasExtension = dot != std::string_view::npos && dot > partStart;
  return std::string(utf8.substr(0, hasExtension ? dot : utf8.size())) + std::string(extension);
}

// When stat fails, as it does for a new name, no failure is reported here.
Failure CheckWritable(const FileName& name) {
  struct stat entry {};
  if (::stat(name.Utf8.c_str(), &entry) != 0 || S_ISREG(entry.st_mode)) return std::nullopt;
  return Fault{FaultKind::WriteFile, std::string(name.Cp866)};
}
