// A report being written: a text file created under its full name (replacing
// a file of that name), written line by line with CR LF, and closed where it
// stands. Both reports begin alike: an empty line, the title, an empty line,
// the column titles and a dash line; each product then begins with the same
// dash line. A file that cannot be created or written is reported with the
// texts "Ошибка записи файла" and the name, never passed over.
#pragma once

#include <string>
#include <string_view>

#include "plant/error_texts.h"
#include "plant/text_file.h"

class ReportFile {
 public:
  // Creates the file and writes the heading.
  ReportFile(std::string_view fileName, std::string_view title, std::string_view columnTitles,
             int dashCount);

  void ProductSeparator();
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
  std::string dashes_;
};
