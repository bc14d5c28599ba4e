// Editing, the maximum length and scrolling of the input line, through a
// dialog run as the user would type into it.
#include <gtest/gtest.h>

#include <functional>

#include "test_app.h"
#include "tui/button.h"
#include "tui/palette.h"

namespace tui_test {
namespace {

// A dialog on the desktop's top-left corner with one input line whose first
// cell is the screen cell (2, 3).
std::unique_ptr<Dialog> LineDialog(int width, int maxLength, InputLine** line = nullptr) {
  // The desktop begins below the menu bar, so row 2 in the dialog is row 3 on the screen, while
  // columns are the same. Rect's right and bottom edges are exclusive, which makes the input line
  // one row high.
  auto dialog = std::make_unique<Dialog>(Rect{0, 0, 60, 8}, "Edit");
  auto* inserted = dialog->Insert(std::make_unique<InputLine>(Rect{2, 2, 2 + width, 3}, maxLength));
  // The dialog owns the line; the pointer handed out is good only as long as the dialog exists.
  if (line != nullptr) *line = inserted;
  dialog->Insert(std::make_unique<Button>(Rect{28, 5, 38, 7}, "~O~k", Cmd::Ok, true));
  return dialog;
}

// Keys only queues input on the backend. Each case starts from the text "old", and Result is the
// text after Enter.
struct EditCase {
  const char* Name;
  int MaxLength;
  std::function<void(HeadlessBackend&)> Keys;
  std::string Result;
};

// The text is selected when the line gets the focus, so typing at once replaces it, and cases that
// want to keep it move the cursor first. With a maximum of 5, "old" leaves room for two more
// characters, whether inserted or overwritten past the end.
TEST(InputLine, EditsAsTheKeysSay) {
  const EditCase cases[] = {
      {"typing replaces the text selected on focus", 5, [](auto& s) { s.Type("new"); }, "new"},
      {"End keeps the text", 5, [](auto& s) { s.Press(Key::End).Type("X"); }, "oldX"},
      {"Home then Del", 5, [](auto& s) { s.Press(Key::Home).Press(Key::Del); }, "ld"},
      {"Left then Backspace", 5,
       [](auto& s) { s.Press(Key::End).Press(Key::Left).Press(Key::Backspace); }, "od"},
      {"Backspace on the selection clears it", 5, [](auto& s) { s.Press(Key::Backspace); }, ""},
      {"Del on the selection clears it", 5, [](auto& s) { s.Press(Key::Del); }, ""},
      {"Backspace at the start", 5, [](auto& s) { s.Press(Key::Home).Press(Key::Backspace); },
       "old"},
      {"Right stops at the end", 5, [](auto& s) { s.Press(Key::End).Press(Key::Right).Type("!"); },
       "old!"},
      {"Ins switches to overwriting", 5,
       [](auto& s) { s.Press(Key::Home).Press(Key::Ins).Type("XY"); }, "XYd"},
      {"Ins twice inserts again", 9,
       [](auto& s) { s.Press(Key::Home).Press(Key::Ins).Press(Key::Ins).Type("X"); }, "Xold"},
      {"insert stops at the maximum length", 5, [](auto& s) { s.Press(Key::End).Type("abcdef"); },
       "oldab"},
      {"overwrite stops at the maximum length", 5,
       [](auto& s) { s.Press(Key::End).Press(Key::Ins).Type("abc"); }, "oldab"},
      {"characters below 32 are not typed", 5,
       [](auto& s) {
         // 0x1F is the last code below the space and 0 the first, so both ends of the refused
         // range are tried.
         s.Press(Key::End).Press(CharKey(0x07)).Press(CharKey(0x1F)).Press(CharKey(0));
       },
       "old"},
      {"Cyrillic and pseudographics are typed as code page 866", 9, [](auto& s) { s.Type("ыЖ░"); },
       Cp866("ыЖ░")},
      {"a click places the cursor and drops the selection", 9,
       [](auto& s) {
         // Column 2 holds the left arrow mark and the text starts at column 3, so column 4 is the
         // gap between o and l.
         s.Click({4, 3}).Type("Z");
       },
       "oZld"},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Harness h;
    // The whole script, with the Enter that closes the dialog, must be queued before ExecView,
    // which returns only when the dialog ends.
    c.Keys(h.screen);
    h.screen.Press(Key::Enter);
    // The record works both ways: it fills the line at the start and holds the edited text after
    // Cmd::Ok.
    TransferData record{std::string("old")};
    ASSERT_EQ(h.app.ExecView(LineDialog(20, c.MaxLength), &record), Cmd::Ok);
    EXPECT_EQ(record, TransferData{c.Result});
  }
}

TEST(InputLine, LongTextScrollsInsideTheLineWithArrowMarks) {
  Harness h;
  InputLine* line = nullptr;
  auto dialog = LineDialog(10, 30, &line);  // eight columns of text between the marks
  const Rect shown{2, 3, 12, 4};
  // Then queues a check that runs at this point of the script, inside ExecView below. The captured
  // locals live long enough because that call is in the same function.
  h.screen.Then([&] {
    // Focused: all selected, the cursor after the end, the end in view.
    EXPECT_EQ(h.screen.Text(shown), "◄nopqrst  ");
    // The cursor stands after character 20 and the first one shown is number 13, counted from 0,
    // so it is at 3 + 20 - 13 = 10. That last text column stays blank for it.
    EXPECT_EQ(h.screen.Cursor(), (Point{10, 3}));
    EXPECT_EQ(h.screen.ColorAt({3, 3}), Palette::InputSelected);
    EXPECT_EQ(h.screen.ColorAt({2, 3}), Palette::InputArrows);
  });
  h.screen.Press(Key::Home).Then([&] {
    EXPECT_EQ(h.screen.Text(shown), " abcdefgh►");
    EXPECT_EQ(h.screen.Cursor(), (Point{3, 3}));
    EXPECT_EQ(h.screen.ColorAt({3, 3}), Palette::InputNormal);
  });
  // Eight steps take the cursor to position 8. Unscrolled it would be at column 11, which belongs
  // to the right arrow mark.
  h.screen.Press(Key::Right).Press(Key::Right).Press(Key::Right).Press(Key::Right);
  h.screen.Press(Key::Right).Press(Key::Right).Press(Key::Right).Press(Key::Right).Then([&] {
    // The cursor left the last text column: the text moves one place.
    EXPECT_EQ(h.screen.Text(shown), "◄bcdefghi►");
    EXPECT_EQ(line->FirstShown(), 1);
    EXPECT_EQ(h.screen.Cursor(), (Point{10, 3}));
  });
  // Two deletions leave 18 characters. The view moves back with them, to start at l, so seven
  // characters stay visible before the cursor.
  h.screen.Press(Key::End).Press(Key::Backspace).Press(Key::Backspace).Then([&] {
    EXPECT_EQ(h.screen.Text(shown), "◄lmnopqr  ");
  });
  h.screen.Press(Key::Esc);
  TransferData record{std::string("abcdefghijklmnopqrst")};
  // Runs the queued checks. The dialog is handed over here, so line must not be used afterwards.
  h.app.ExecView(std::move(dialog), &record);
}

}  // namespace
}  // namespace tui_test
