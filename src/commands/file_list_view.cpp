/*
 * Keeps the list in step with the input line in both directions. Drawing and event handling both
 * begin with Follow, which compares the typed text with what was listed last, reads the folder
 * again when its part differs and moves the selection. Pick goes the other way: it puts the chosen
 * row's name into the input line and either lists the new folder or turns the event into Ok. A row
 * number of the list is used as an index into choices_.Rows, so both must come from the same
 * reading.
 */
#include "commands/file_list_view.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "dialogs/input_error_box.h"
#include "text/cp866.h"
#include "tui/application.h"
#include "tui/palette.h"
#include "tui/row_buffer.h"

namespace {

// The rows of the list: names, folders with "/", the recent ones marked.
std::vector<tui::ListRow> ListRows(const FileChoices& choices) {
  std::vector<tui::ListRow> rows;
  rows.reserve(choices.Rows.size());
  for (const FileChoice& choice : choices.Rows) {
    rows.push_back({choice.Shown, choice.What == ChoiceKind::Recent ? Cp866("недавний") : ""});
  }
  return rows;
}

// A line of text in a row of `width`, its start cut off with ".." when it
// is longer (the end of a folder's name says the most).
std::string EndOf(std::string text, int width) {
  // The lower bound of 2 keeps room for the dots. With room 10, a text of 14 bytes is cut at 14 -
  // 10 + 2 = 6, so ".." and its last 8 bytes fill the row.
  const auto room = static_cast<std::size_t>(std::max(width, 2));
  if (text.size() <= room) return text;
  return ".." + text.substr(text.size() - room + 2);
}

}  // namespace

FileListView::FileListView(tui::Rect bounds, tui::InputLine& input, std::vector<FileKind> kinds,
                           std::vector<RecentFile> recent, FileKind* pickedKind)
    : tui::Group(bounds),
      input_(input),
      kinds_(std::move(kinds)),
      recent_(std::move(recent)),
      pickedKind_(pickedKind) {
  SetOption(tui::Option::Selectable | tui::Option::PreProcess, true);
  list_ = Insert(
      std::make_unique<tui::ListView>(tui::Rect{0, 1, bounds.Width(), bounds.Height() - 1},
                                      [this](int row, tui::Event& event) { Pick(row, event); }));
}

void FileListView::Follow() {
  const std::string& typed = input_.Text();
  // The fresh choices_ may already match the folder part typed, so listed_ forces the first
  // reading.
  if (!listed_ || FolderPart(typed) != choices_.Folder) {
    choices_ = ChoicesIn(FolderPart(typed), kinds_, recent_, input_.MaxLength());
    list_->SetRows(ListRows(choices_));
    listed_ = true;
    followed_.reset();
  }
  // Follow runs at every draw and event; without this return it would pull the selection back each
  // time the user moves it in the list.
  if (followed_ == typed) return;
  followed_ = typed;
  // Nothing typed in the current folder: the first row, a recent file
  // where there is one.
  if (typed.empty()) return;
  const int first = FirstBeginningWith(typed, choices_);
  if (first >= 0) list_->SetSelected(first);
}

void FileListView::Pick(int row, tui::Event& event) {
  const FileChoice& choice = choices_.Rows[static_cast<std::size_t>(row)];
  if (!choice.Typed) {
    MessageBox(tui::OwningApplication(*this), Cp866("ОШИБКА ФАЙЛА"),
               Cp866("Имя этого файла не ввести:"), Cp866("в нем знаки вне кодовой страницы 866"),
               Cp866("или больше 128 знаков. Переименуйте файл"));
    return;
  }
  input_.SetText(*choice.Typed);
  if (choice.What == ChoiceKind::Up || choice.What == ChoiceKind::Folder) {
    // Follow may replace choices_, and `choice` refers into its rows, so it must not be used after
    // this call.
    Follow();
    return;
  }
  if (pickedKind_ != nullptr) *pickedKind_ = choice.Kind;
  event = tui::Event::CommandEvent(tui::Cmd::Ok, this);
}

void FileListView::HandleEvent(tui::Event& event) {
  Follow();
  if (Owner() != nullptr && Owner()->CurrentPhase() == tui::Phase::PreProcess) {
    if (event.Kind == tui::EventKind::Key && event.Key == tui::Key::Tab &&
        Owner()->Current() == &input_) {
      // With nothing to add, the event stays uncleared and Tab can still move to the list.
      if (std::optional<std::string> completed = Completed(input_.Text(), choices_)) {
        input_.SetTextForTyping(std::move(*completed));
        event.Clear();
      }
    }
    return;
  }
  tui::Group::HandleEvent(event);
}

void FileListView::Draw(tui::Canvas& canvas) {
  Follow();
  namespace Palette = tui::Palette;
  tui::RowBuffer folder(Width(), {' ', Palette::LabelNormal});
  const std::string title = Cp866("Папка: ");
  folder.PutText(0, title, Palette::LabelNormal);
  // Code page 866 has one byte to a character, so the title's size, 7, is also the column where
  // the folder starts.
  folder.PutText(static_cast<int>(title.size()),
                 EndOf(choices_.ShownFolder, Width() - static_cast<int>(title.size())),
                 Palette::LabelNormal);
  canvas.WriteRow(0, folder);
  tui::RowBuffer note(Width(), {' ', Palette::LabelNormal});
  note.PutText(0,
               choices_.Problem.empty() ? Cp866("Tab - дополнить имя или к списку, Enter - выбрать")
                                        : choices_.Problem,
               Palette::LabelNormal);
  canvas.WriteRow(Height() - 1, note);
  DrawChildren(canvas);
}
