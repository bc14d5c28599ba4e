/*
 * Opens an input and decides whether its bytes are taken now or later. Streams, and regular files
 * on request, are read whole through ReadStream; other regular files are only opened and examined,
 * then left to be read by name. An errno above 0 and -1 for excess length travel in one `error`
 * value, reported after the descriptor is closed.
 */
#include "cli/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "cli/diagnostics.h"
#include "cli/end_signals.h"
#include "text/cp866.h"

namespace {

constexpr std::size_t kReadPiece = 64 * 1024;

// Reads to the end into `bytes`; the errno of a failed read, 0
// at the end, -1 once it is longer than the limit.
int ReadStream(int descriptor, std::string& bytes) {
  for (;;) {
    const std::size_t had = bytes.size();
    // Grown by a full piece before the read, then cut back to what arrived, so a failed read adds
    // nothing.
    bytes.resize(had + kReadPiece);
    const ssize_t count = ::read(descriptor, bytes.data() + had, kReadPiece);
    bytes.resize(had + static_cast<std::size_t>(count > 0 ? count : 0));
    if (count == 0) return 0;
    // An interrupted read is repeated, unless an end signal was recorded: then EINTR is returned
    // and the reading stops.
    if (count < 0 && errno == EINTR && !EndSignals::Received()) continue;
    if (count < 0) return errno;
    if (bytes.size() > kStreamLimit) return -1;
  }
}

}  // namespace

std::optional<InputFile> OpenInput(const FileName& name, bool readWhole) {
  InputFile input{name, false, std::nullopt};
  const bool standardInput = name.IsStandardStream();
  if (standardInput) input.Name = FileName{"стандартный ввод", Cp866("стандартный ввод")};
  const int descriptor =
      standardInput ? STDIN_FILENO : ::open(name.Utf8.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    if (errno == ENOENT)
      Complain("", Fault{FaultKind::FileNotFound, name.Cp866});
    else
      Complain("", Fault{FaultKind::OpenFile, name.Cp866}, errno);
    return std::nullopt;
  }
  struct stat entry {};
  // open() succeeds on a folder when only reading is asked for, so the folder is turned into
  // EISDIR here.
  int error = ::fstat(descriptor, &entry) != 0 ? errno : S_ISDIR(entry.st_mode) ? EISDIR : 0;
  // Standard input is a stream even when redirected from a regular file, since there is no name to
  // read it by later.
  input.IsStream = !S_ISREG(entry.st_mode) || standardInput;
  if (error == 0 && (input.IsStream || readWhole)) {
    input.Bytes.emplace();
    error = ReadStream(descriptor, *input.Bytes);
  }
  if (!standardInput) ::close(descriptor);
  if (error < 0) {
    Complain(input.Name.Utf8, "длиннее " + std::to_string(kStreamLimit / (1024 * 1024)) +
                                  " МиБ: столько не занимают ни файл данных, ни документ JSON");
    return std::nullopt;
  }
  if (error > 0) {
    Complain("", Fault{FaultKind::OpenFile, input.Name.Cp866}, error);
    return std::nullopt;
  }
  return input;
}
