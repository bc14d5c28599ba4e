#include "cli/file_name.h"

#include <fcntl.h>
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

std::string WithExtension(std::string_view utf8, std::string_view extension) {
  const std::size_t slash = utf8.rfind('/');
  const std::size_t partStart = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = utf8.rfind('.');
  // A dot that starts the last part names a hidden file, not an extension.
  const bool hasExtension = dot != std::string_view::npos && dot > partStart;
  return std::string(utf8.substr(0, hasExtension ? dot : utf8.size())) + std::string(extension);
}

std::string Beside(std::string_view utf8, std::string_view suffix) {
  const std::string bare = WithExtension(utf8, "");
  return bare + std::string(suffix) + std::string(utf8.substr(bare.size()));
}

Failure CheckReadable(const FileName& name) {
  struct stat entry {};
  if (::stat(name.Utf8.c_str(), &entry) != 0 && errno == ENOENT) {
    return Fault{FaultKind::FileNotFound, name.Cp866};
  }
  const int descriptor = ::open(name.Utf8.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return Fault{FaultKind::OpenFile, std::string(name.Cp866)};
  const bool regular = ::fstat(descriptor, &entry) == 0 && S_ISREG(entry.st_mode);
  ::close(descriptor);
  if (!regular) return Fault{FaultKind::OpenFile, std::string(name.Cp866)};
  return std::nullopt;
}

Failure CheckWritable(const FileName& name) {
  struct stat entry {};
  if (::stat(name.Utf8.c_str(), &entry) != 0 || S_ISREG(entry.st_mode)) return std::nullopt;
  return Fault{FaultKind::WriteFile, std::string(name.Cp866)};
}
