// The field each column of a table wrote last, kept with the text it was
// made of: the rows of one apparatus and product have the same names, so a
// name is quoted or escaped once for its run of rows. Texts are told apart
// by where they are (the plan's names stay in one place while it runs).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class LastFields {
 public:
  void Reset(std::size_t columns) { last_.assign(columns, {}); }

  // The field of `text` in column `column`, made by `make(text, field)`
  // when the column's last text was another.
  template <typename Make>
  std::string_view Field(std::size_t column, std::string_view text, Make make) {
    Last& last = last_[column];
    if (text.data() != last.Text.data() || text.size() != last.Text.size()) {
      last.Text = text;
      last.Field.clear();
      make(text, last.Field);
    }
    return last.Field;
  }

 private:
  struct Last {
    std::string_view Text;
    std::string Field;
  };
  std::vector<Last> last_;
};
