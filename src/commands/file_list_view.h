// The file request's view of the folder: a line with the folder of the
// typed name, the list of its choices (file_choices.h) and a line below
// that says what the keys do or why the folder did not read. It follows the
// input line: the folder part typed is the folder listed (read again only
// when that part changes), and the first choice that begins with the typed
// name is selected.
//
// Tab in the input line completes the typed name where that adds to it,
// and otherwise moves on to the list as it always does. In the list, Enter
// or a double click on a folder puts it in the input line and lists it; on
// a file it puts the file's name there and confirms the request (for the
// requests whose kind the type dialog picks, that dialog then starts at the
// file's kind). A name the program cannot type is refused in a box.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commands/file_choices.h"
#include "commands/recent_files.h"
#include "tui/group.h"
#include "tui/input_line.h"
#include "tui/list_view.h"

class FileListView : public tui::Group {
 public:
  // `kinds` the kinds of file listed; `pickedKind`, when given, gets the
  // kind of a file picked.
  FileListView(tui::Rect bounds, tui::InputLine& input, std::vector<FileKind> kinds,
               std::vector<RecentFile> recent, FileKind* pickedKind);

  const FileChoices& Choices() const { return choices_; }
  const tui::ListView& List() const { return *list_; }

  void Draw(tui::Canvas& canvas) override;
  void HandleEvent(tui::Event& event) override;

 private:
  // Lists the folder of the typed name when it changed; selects the first
  // entry that begins with a newly typed name.
  void Follow();
  void Pick(int row, tui::Event& event);

  tui::InputLine& input_;
  std::vector<FileKind> kinds_;
  std::vector<RecentFile> recent_;
  FileKind* pickedKind_;
  tui::ListView* list_;
  FileChoices choices_;
  bool listed_ = false;
  std::optional<std::string> followed_;  // the typed name the selection follows
};
