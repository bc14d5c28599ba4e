#include "viewer/result_view.h"

#include <chrono>

#include "dialogs/input_error_box.h"
#include "numbers/number_text.h"
#include "text/cp866.h"
#include "tui/application.h"
#include "tui/keys.h"
#include "tui/row_buffer.h"
#include "viewer/find_dialog.h"

namespace {

// For a long look through the file (its count, a find): the events that
// arrived meanwhile are taken, so that a request to end is honoured at once;
// keys typed meanwhile are dropped, as while a calculation runs.
GoOnSearching HonourEndRequests(tui::Application& app) {
  return [&app] {
    while (app.PollEvent()) {
    }
    return true;
  };
}

}  // namespace

ResultView::ResultView(tui::Rect bounds, tui::ScrollBar* horizontal, tui::ScrollBar* vertical,
                       std::unique_ptr<LineIndex> lines)
    : tui::Scroller(bounds, horizontal, vertical), lines_(std::move(lines)) {
  SetGrowMode(tui::Grow::HiX | tui::Grow::HiY);
  SetOption(tui::Option::Framed, true);
  SetLimit(kResultColumns, RowCount());
}

int ResultView::RowCount() const {
  const bool notice = lines_->ReadFailed() || !lines_->Counted() || lines_->CutOff();
  return lines_->KnownLineCount() + (notice ? 1 : 0);
}

std::optional<std::string> ResultView::NoticeRow() const {
  const std::string lineCount = IntegerText(lines_->KnownLineCount(), 0);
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
  if (RowCount() != Limit().Y) SetLimit(kResultColumns, RowCount());
}

void ResultView::Draw(tui::Canvas& canvas) {
  const tui::Color color = NormalColor();
  const tui::Point delta = Delta();
  const int lineCount = lines_->KnownLineCount();
  tui::RowBuffer row(Width());
  for (int y = 0; y < Height(); ++y) {
    row.Fill(0, Width(), tui::Cell{' ', color});
    const int index = delta.Y + y;
    std::optional<std::string> notice;
    std::string_view text;
    if (index < lineCount) {
      text = lines_->Line(index);
    } else if (index == lineCount && (notice = NoticeRow())) {
      text = *notice;
    }
    if (delta.X < std::ssize(text)) {
      row.PutText(0,
                  text.substr(static_cast<std::size_t>(delta.X), static_cast<std::size_t>(Width())),
                  color);
    }
    if (found_ && found_->Line == index) {
      for (int x = found_->Column; x < found_->Column + found_->Length; ++x) {
        if (x - delta.X >= 0 && x - delta.X < Width()) row[x - delta.X].Attr = kFoundColor;
      }
    }
    canvas.WriteRow(y, row);
  }
}

void ResultView::HandleEvent(tui::Event& event) {
  tui::Scroller::HandleEvent(event);
  if (event.Kind != tui::EventKind::Key) return;
  const tui::KeyCode key = event.Key;
  if (key == tui::Key::CtrlF || key == tui::CharKey('/')) {
    event.Clear();
    AskAndFind();
  } else if (key == tui::Key::CtrlG || key == tui::CharKey('n')) {
    event.Clear();
    FindNext();
  } else if (key == tui::Key::CtrlPgDn) {
    // The end of the file: count it to its end first; the scroll bar then moves there.
    const GoOnSearching goOn = HonourEndRequests(tui::OwningApplication(*this));
    while (!lines_->WaitUntilCounted(std::chrono::milliseconds(100))) goOn();
    FollowLineCount();
  }
}

void ResultView::AskAndFind() {
  if (!AskFindText(tui::OwningApplication(*this), findText_) || findText_.empty()) return;
  FindFrom(Delta().Y);
}

void ResultView::FindNext() {
  if (findText_.empty()) {
    AskAndFind();
    return;
  }
  const bool foundInView =
      found_ && found_->Line >= Delta().Y && found_->Line < Delta().Y + Height();
  FindFrom(foundInView ? found_->Line + 1 : Delta().Y);
}

void ResultView::FindFrom(int line) {
  const std::optional<FoundText> found = FindText(*lines_, line, findText_, kResultColumns,
                                                  HonourEndRequests(tui::OwningApplication(*this)));
  FollowLineCount();
  if (!found) {
    InputErrorBox(tui::OwningApplication(*this), Cp866("Текст не найден"),
                  "~\"" + findText_ + "\"~");
    return;
  }
  ShowFound(*found);
}

void ResultView::ShowFound(const FoundText& found) {
  found_ = found;
  tui::Point delta = Delta();
  if (found.Line < delta.Y || found.Line >= delta.Y + Height()) delta.Y = found.Line;
  if (found.Column < delta.X) {
    delta.X = found.Column;
  } else if (found.Column + found.Length > delta.X + Width()) {
    delta.X = found.Column + found.Length - Width();
  }
  ScrollTo(delta);
}
