// A report being written: a text file written line by line with CR LF beside
// its full name, taking the place of a file of that name when closed (also
// after the calculation stopped at an error: that part is the report). A
// report that could not be written leaves the previous one as it was. Both reports begin alike: an
// empty line, the title, an empty line, the column titles and a dash line; each product then begins
// with the same dash line. A file that cannot be created or written is reported with the texts
// "Ошибка записи файла" and the name, never passed over.
#pragma once

#include <cstddef>
#include <initializer_list>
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

 protected:
  // Between the columns of a row.
  static constexpr std::string_view kColumnSeparator = " | ";

  // Rows in a run (the rows of one product, say) begin with the same columns:
  // three blanks, then `columns` each followed by the separator.
  void StartRows(std::initializer_list<std::string_view> columns);
  // The text of a new row holding those first columns, for the rest to be
  // appended; one reused text, so that rows cost no allocation.
  std::string& NewRow();
  // Writes the row built as a line.
  void WriteRow();

 private:
  std::string fileName_;
  TextFileWriter file_;
  std::string dashes_;
  std::string row_;
  std::size_t rowStartLength_ = 0;
};
