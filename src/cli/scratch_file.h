// A file of its own in the temporary folder ($TMPDIR, else /tmp) in which a
// result is made before it goes where it was asked for, so that a result
// that fails half-way never reaches its destination. Removed with the object.
#pragma once

#include <string>

#include "failure/failure.h"

class ScratchFile {
 public:
  ScratchFile();
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // The write failure texts when no such file could be made.
  Failure Made() const;
  // Its name in code page 866, as the program's files take it.
  const std::string& Name() const { return name_; }

 private:
  std::string utf8_;
  std::string name_;
  bool made_ = false;
};
