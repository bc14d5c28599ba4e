#include "cli/system_reason.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

std::string SystemReason(int systemError) {
  switch (systemError) {
    case 0:
      return {};
    case EACCES:
    case EPERM:
      return "нет доступа";
    case EISDIR:
      return "это папка";
    case ENOENT:
      return "нет такого файла или папки";
    case ENOTDIR:
      return "часть пути не папка";
    case ENOSPC:
      return "нет места на диске";
    case EDQUOT:
      return "превышена квота диска";
    case EROFS:
      return "файловая система только для чтения";
    case ENAMETOOLONG:
      return "слишком длинное имя";
    case ELOOP:
      return "слишком много символических ссылок";
    case EIO:
      return "ошибка ввода-вывода";
    case EPIPE:
      return "читающая сторона закрыта";
    case ETXTBSY:
      return "файл занят";
    case ENXIO:
      return "нет такого устройства";
    case ENODEV:
      return "это не обычный файл";
    case EFBIG:
      return "файл слишком велик";
    default: {
      const char* name = ::strerrorname_np(systemError);
      std::string reason = "системная ошибка ";
      reason += name != nullptr ? std::string(name) : std::to_string(systemError);
      return reason;
    }
  }
}

int WriteFailureCause(const std::string& utf8Name) {
  struct stat entry {};
  const bool exists = ::stat(utf8Name.c_str(), &entry) == 0;
  if (exists && S_ISDIR(entry.st_mode)) return EISDIR;
  if (exists && !S_ISREG(entry.st_mode)) return ENODEV;
  const std::size_t slash = utf8Name.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string(".")
                             : slash == 0               ? std::string("/")
                                                        : utf8Name.substr(0, slash);
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return errno;
  if (exists && ::access(utf8Name.c_str(), W_OK) != 0) return errno;
  struct statvfs space {};
  if (::statvfs(folder.c_str(), &space) == 0 && space.f_bavail == 0) return ENOSPC;
  return 0;
}
