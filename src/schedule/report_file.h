// A report being written: a text file created under its full name (replacing
// a file of that name), written line by line with CR LF, and closed where it
// stands. A file that cannot be created or written is reported with the
// texts "Ошибка записи файла" and the name, never passed over.
#pragma once

#include <string>
#include <string_view>

#include "plant/error_texts.h"
#include "plant/text_file.h"

class ReportFile {
 public:
  explicit ReportFile(std::string_view fileName);

  void Line(std::string_view text);

  // The write failure texts once the file could not be created or a write
  // has failed (further writes then do nothing); nothing before.
  Failure WriteFailure() const;
  // Closes the file; the write failure texts when it could not be created,
  // written or closed.
  Failure Close();

 private:
  std::string fileName_;
  TextFileWriter file_;
};
