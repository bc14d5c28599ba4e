/*
 * Creates an empty file under a unique name, keeps the name in both encodings, and removes the
 * file on destruction if it was made.
 */
#include "cli/scratch_file.h"

#include <stdlib.h>
#include <unistd.h>

#include "text/cp866.h"

namespace {

// $TMPDIR when the program's files can take its name, else /tmp.
std::string TemporaryFolder() {
  const char* folder = ::getenv("TMPDIR");
  if (folder == nullptr || *folder == '\0' || !Utf8ToCp866(folder)) return "/tmp";
  return folder;
}

}  // namespace

ScratchFile::ScratchFile() : utf8_(TemporaryFolder() + "/batchplan-XXXXXX") {
  // mkstemp replaces the six X's in utf8_ itself, so name_ must be converted afterwards.
  const int descriptor = ::mkstemp(utf8_.data());
  made_ = descriptor >= 0;
  if (made_) ::close(descriptor);
  // Has a value because TemporaryFolder returns only convertible folders and the rest is ASCII.
  name_ = *Utf8ToCp866(utf8_);
}

ScratchFile::~ScratchFile() {
  if (made_) ::unlink(utf8_.c_str());
}

Failure ScratchFile::Made() const {
  if (made_) return std::nullopt;
  return Fault{FaultKind::WriteFile, std::string(name_)};
}
