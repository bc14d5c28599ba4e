/*
 * Shows a file whose lines may still be being counted, and searches it while the screen stays
 * alive. Drawing, limits and the notice row all start from the LineIndex's count of known lines,
 * which can grow between calls, so FollowLineCount has to run before a scroll that relies on the
 * new end. A find runs as a BackgroundSearch polled from FindFrom; search_ points to it meanwhile
 * so that Draw can show its progress, and found_ keeps the last hit for marking and for the next
 * find.
 */
#include "viewer/result_view.h"

#include <algorithm>
#include <chrono>

#include "dialogs/help_sections.h"
#include "dialogs/input_error_box.h"
#include "numbers/number_text.h"
#include "progress_window/progress_window.h"
#include "text/cp866.h"
#include "tui/application.h"
#include "tui/keys.h"
#include "tui/row_buffer.h"
#include "viewer/find_dialog.h"

namespace {

// How often a find looks at the keys and shows how far it has got.
constexpr std::chrono::milliseconds kFindLooksEvery{20};

}  // namespace

ResultView::ResultView(tui::Rect bounds, tui::ScrollBar* horizontal, tui::ScrollBar* vertical,
                       std::unique_ptr<LineIndex> lines)
    : tui::Scroller(bounds, horizontal, vertical), lines_(std::move(lines)) {
  SetGrowMode(tui::Grow::HiX | tui::Grow::HiY);
  SetOption(tui::Option::Framed, true);
  SetLimit(kResultColumns, RowCount());
}

// Counts the notice as a row: 500 lines known with the count still going on make 501 rows. The
// three conditions must match those of NoticeRow, or the last row would be blank or out of reach.
int ResultView::RowCount() const {
  const bool notice = lines_->ReadFailed() || !lines_->Counted() || lines_->CutOff();
  return lines_->KnownLineCount() + (notice ? 1 : 0);
}

std::optional<std::string> ResultView::NoticeRow() const {
  const std::string lineCount = IntegerText(lines_->KnownLineCount(), 0);
  // A read failure is told first, then an unfinished count, and the cut-off last, as one row can
  // hold only one of them.
  if (lines_->ReadFailed()) {
    return Cp866("Ошибка чтения файла: дальше строки ") + lineCount + Cp866(" он не показан");
  }
  if (!lines_->Counted()) {
    return Cp866("Строки файла ещё считаются, пока их ") + lineCount +
           Cp866("; Ctrl-PgDn - к концу файла");
  }
  if (lines_->CutOff()) {
    return Cp866("Показаны первые ") + lineCount +
           Cp866(" строк файла; остальные - в редакторе (F5)");
  }
  return std::nullopt;
}

void ResultView::FollowLineCount() {
  const int rows = RowCount();
  if (rows == Limit().Y) return;
  // Has to be worked out before SetLimit replaces the old limit. With height 20, offset 481 and
  // limit 501 the last row is in view, so growth to 601 rows moves the offset to 581. An offset of
  // 0 stays put, so a file just opened is not dragged away from its top.
  const bool showsLastRow = Delta().Y + Height() >= Limit().Y && Delta().Y > 0;
  SetLimit(kResultColumns, rows);
  if (showsLastRow) ScrollTo({Delta().X, std::max(rows - Height(), 0)});
}

void ResultView::GoToEnd() {
  if (!lines_->Counted()) {
    ProgressWindow progress(tui::OwningApplication(*this), Cp866("Подсчет строк"),
                            std::chrono::steady_clock::now);
    // Waits in slices of 50 ms so that the progress window gets its turn. When GoOn ends the wait
    // early, the code below still goes to the end of the rows known by then.
    while (!lines_->WaitUntilCounted(std::chrono::milliseconds(50)) &&
           progress.GoOn({.Done = lines_->CountedPart()})) {
    }
  }
  FollowLineCount();
  ScrollTo({Delta().X, std::max(Limit().Y - Height(), 0)});
}

void ResultView::Draw(tui::Canvas& canvas) {
  const tui::Color color = NormalColor();
  const tui::Point delta = Delta();
  const int lineCount = lines_->KnownLineCount();
  tui::RowBuffer row(Width());
  for (int y = 0; y < Height(); ++y) {
    row.Fill(0, Width(), tui::Cell{' ', color});
    const int index = delta.Y + y;
    // Declared outside the branches because text may point into it until the row is written.
    std::optional<std::string> notice;
    std::string_view text;
    if (index < lineCount) {
      text = lines_->Line(index);
    } else if (index == lineCount && (notice = NoticeRow())) {
      text = *notice;
    }
    // A line that ends left of the horizontal offset stays blank; substr would throw for an offset
    // past the end of the text.
    if (delta.X < std::ssize(text)) {
      row.PutText(0,
                  text.substr(static_cast<std::size_t>(delta.X), static_cast<std::size_t>(Width())),
                  color);
    }
    // The progress text replaces whatever line lies in the bottom row, so a found text there goes
    // unmarked until the search ends.
    if (search_ && y == Height() - 1) {
      row.Fill(0, Width(), tui::Cell{' ', kFoundColor});
      row.PutText(1,
                  Cp866("Поиск: ") + IntegerText(search_->Percent(), 0) +
                      Cp866(" % файла; Esc - прервать поиск"),
                  kFoundColor);
    } else if (found_ && found_->Line == index) {
      for (int x = found_->Column; x < found_->Column + found_->Length; ++x) {
        // Found columns count from the start of the line, so the offset is taken off and the part
        // outside the view is skipped.
        if (x - delta.X >= 0 && x - delta.X < Width()) row[x - delta.X].Attr = kFoundColor;
      }
    }
    canvas.WriteRow(y, row);
  }
}

void ResultView::HandleEvent(tui::Event& event) {
  if (event.Kind == tui::EventKind::Key &&
      (event.Key == tui::Key::CtrlEnd || event.Key == tui::Key::CtrlPgDn)) {
    event.Clear();
    GoToEnd();
    return;
  }
  tui::Scroller::HandleEvent(event);
  if (event.Kind != tui::EventKind::Key) return;
  const tui::KeyCode key = event.Key;
  if (key == tui::Key::CtrlF || key == tui::CharKey('/')) {
    event.Clear();
    AskAndFind();
  } else if (key == tui::Key::CtrlG || key == tui::CharKey('n')) {
    event.Clear();
    FindNext();
  }
}

void ResultView::AskAndFind() {
  if (!AskFindText(tui::OwningApplication(*this), findText_) || findText_.empty()) return;
  FindFrom(Delta().Y, 0);
}

void ResultView::FindNext() {
  if (findText_.empty()) {
    AskAndFind();
    return;
  }
  const bool foundInView =
      found_ && found_->Line >= Delta().Y && found_->Line < Delta().Y + Height();
  // Starting one column after the last hit also finds overlapping places: "aa" in "aaa" at column
  // 0, then at 1. Once the hit has been scrolled out of view, the search starts from the top of
  // the view instead.
  if (foundInView) {
    FindFrom(found_->Line, found_->Column + 1);
  } else {
    FindFrom(Delta().Y, 0);
  }
}

void ResultView::FindFrom(int line, int column) {
  tui::Application& app = tui::OwningApplication(*this);
  std::optional<FoundText> found;
  {
    // This block ends the search before the message box or the scroll below. The guard is declared
    // after the search and so is destroyed first, which clears search_ before its target is gone.
    BackgroundSearch search(*lines_, line, column, findText_);
    // The bottom row shows the search while it lasts, also when a request to end cuts it short.
    struct Shown {
      const BackgroundSearch*& Search;
      ~Shown() { Search = nullptr; }
    } const shown{search_};
    search_ = &search;
    // Esc stops the find; other keys typed meanwhile are dropped. The keys
    // are looked at once more at the end, so that a short find too is
    // stopped by Esc, and ended by a request to end, before its message.
    bool stopped = false;
    const auto takeKeys = [&] {
      while (const std::optional<tui::Event> event = app.PollEvent()) {
        if (event->Kind == tui::EventKind::Key && event->Key == tui::Key::Esc) {
          search.Stop();
          stopped = true;
        }
      }
    };
    while (!search.WaitUntilEnded(kFindLooksEvery)) {
      app.DrawNow();
      takeKeys();
    }
    takeKeys();
    // A stopped find leaves the earlier mark and the scroll position as they were.
    if (stopped) return;
    found = search.Found();
  }
  FollowLineCount();
  if (!found) {
    MessageBox(app, Cp866("ПОИСК"), Cp866("Текст не найден"), "~\"" + findText_ + "\"~",
               Cp866("Дальше нет; Ctrl-PgUp, n - искать с начала"), HelpSection::kFindInWindow);
    return;
  }
  ShowFound(*found);
}

void ResultView::ShowFound(const FoundText& found) {
  found_ = found;
  tui::Point delta = Delta();
  if (found.Line < delta.Y || found.Line >= delta.Y + Height()) {
    // A third of the view below the top: the lines before it stay in view,
    // and with them the column titles of a table that begins there.
    delta.Y = std::max(found.Line - Height() / 3, 0);
  }
  if (found.Column < delta.X) {
    delta.X = found.Column;
  } else if (found.Column + found.Length > delta.X + Width()) {
    // Scrolls just far enough to show the end of the text: column 90, length 5 and width 78 give
    // offset 17.
    delta.X = found.Column + found.Length - Width();
  }
  ScrollTo(delta);
}
