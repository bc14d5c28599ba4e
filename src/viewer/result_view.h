// The interior of a result window: a scroller over 128 columns and the rows
// of its own file, read from the window's LineIndex as they come into view.
// One more row below the last line says, in Russian, when the file is still
// being counted, when it goes on past the lines shown, or when it could not
// be read to its end; a view that shows that row keeps it in view while the
// count goes on. Ctrl-End and Ctrl-PgDn go to the end of the file: while it
// is still counted, a progress window ("Подсчет строк") waits for the count,
// and Esc in it may stop the wait at the lines counted so far. It grows with its window's right and
// bottom edges and sits inside the window's frame.
//
// Find: Ctrl-F or "/" asks for a text and moves to the first line from the
// top of the view that holds it (a line out of view is brought a third of
// the view below the top, so that the lines before it stay in view); "n" or
// Ctrl-G to the next place, in the same line or further. Whole lines are
// searched; the found text is marked where it lies in the 128 columns shown;
// a text that is not found further is reported in a box of its own,
// " ПОИСК ", that says how to look again from the start. While the search
// goes on, the bottom row says how far it has got, and Esc stops it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "lines/background_search.h"
#include "lines/line_index.h"
#include "lines/text_search.h"
#include "tui/scroller.h"

inline constexpr int kResultColumns = 128;

class ResultView : public tui::Scroller {
 public:
  ResultView(tui::Rect bounds, tui::ScrollBar* horizontal, tui::ScrollBar* vertical,
             std::unique_ptr<LineIndex> lines);

  // The colour of the found text: black on cyan.
  static constexpr tui::Color kFoundColor = 0x30;

  LineIndex& Lines() { return *lines_; }
  const std::optional<FoundText>& Found() const { return found_; }
  // How far the find going on has got, in per cent; -1 when none goes on.
  int SearchPercent() const { return search_ ? search_->Percent() : -1; }
  // Sets the vertical limit to the rows counted so far.
  void FollowLineCount();

  // Each row: the blanks of the normal colour, and the characters of its
  // line from the horizontal offset on, as they are ("~" included).
  void Draw(tui::Canvas& canvas) override;
  void HandleEvent(tui::Event& event) override;

 private:
  int RowCount() const;
  void GoToEnd();
  // The row below the last line, or nothing.
  std::optional<std::string> NoticeRow() const;
  void AskAndFind();
  void FindNext();
  void FindFrom(int line, int column);
  void ShowFound(const FoundText& found);

  std::unique_ptr<LineIndex> lines_;
  std::string findText_;  // the text asked for last
  std::optional<FoundText> found_;
  const BackgroundSearch* search_ = nullptr;  // the find going on, shown in the bottom row
};
