// Modal runs of dialogs: how they end, what they read back, focus and Tab
// order, label links.
#include <gtest/gtest.h>

#include <functional>

#include "test_app.h"
#include "tui/button.h"
#include "tui/label.h"
#include "tui/palette.h"
#include "tui/radio_buttons.h"

namespace tui_test {
namespace {

// Like the file request: a label over an input line and the button pair. On
// the screen the dialog's top-left cell is (10, 4).
struct NameDialog {
  // ExecView takes this over; the raw pointers below point at controls inside the dialog and are
  // good only while it lives.
  std::unique_ptr<Dialog> Owned;
  InputLine* Line;
  Button* Cancel;
  Button* Ok;
};

// Insertion order matters here: it is the Tab order, so one Tab from the line reaches Cancel and a
// second one Ok. The line also has to exist before its label, which takes a pointer to it.
// Rectangles inside the dialog count from its own corner, so Cancel at {15, 6} has its top-left
// cell at screen (25, 10).
NameDialog MakeNameDialog() {
  auto dialog = std::make_unique<Dialog>(Rect{10, 3, 75, 12}, Cp866("ЗАПРОС ФАЙЛА"));
  auto* line = dialog->Insert(std::make_unique<InputLine>(Rect{3, 3, 47, 4}, 128));
  dialog->Insert(std::make_unique<Label>(Rect{2, 2, 62, 3}, "Name", line));
  auto* cancel =
      dialog->Insert(std::make_unique<Button>(Rect{15, 6, 25, 8}, "Cancel", Cmd::Cancel, false));
  auto* ok = dialog->Insert(std::make_unique<Button>(Rect{28, 6, 38, 8}, "~O~k", Cmd::Ok, true));
  return {std::move(dialog), line, cancel, ok};
}

// One way to end the dialog. Script only queues input; the dialog's run plays it back later.
struct EndCase {
  const char* Name;
  std::function<void(HeadlessBackend&)> Script;
  Command Result;
  std::string Record;  // the record after the run
};

TEST(DialogRun, EndsWithTheCommandOfWhatTheUserDid) {
  const EndCase cases[] = {
      {"OK button clicked",
       [](auto& s) {
         // Ok starts at local (28, 6), which is screen (38, 10), so this click lands on its face.
         s.Click({40, 10});
       },
       Cmd::Ok, "old"},
      {"Cancel button clicked",
       [](auto& s) {
         s.Click({28, 10});
       },
       Cmd::Cancel, "old"},
      {"Enter in the input line", [](auto& s) { s.Press(Key::Enter); }, Cmd::Ok, "old"},
      {"Esc", [](auto& s) { s.Type("new").Press(Key::Esc); }, Cmd::Cancel, "old"},
      {"close control",
       [](auto& s) {
         // The top row starts with "╔═[■]" at column 10, which puts the ■ at column 13.
         s.Click({13, 4});
       },
       Cmd::Cancel, "old"},
      {"Alt with the OK letter", [](auto& s) { s.Press(*AltKeyFor('O')); }, Cmd::Ok, "old"},
      {"Space on Cancel", [](auto& s) { s.Press(Key::Tab).Type(" "); }, Cmd::Cancel, "old"},
      {"Enter on Cancel presses Cancel", [](auto& s) { s.Press(Key::Tab).Press(Key::Enter); },
       Cmd::Cancel, "old"},
      {"Enter back in the input line presses Ok again",
       [](auto& s) { s.Press(Key::Tab).Press(Key::ShiftTab).Press(Key::Enter); }, Cmd::Ok, "old"},
      {"OK letter alone off the input line", [](auto& s) { s.Press(Key::Tab).Type("o"); }, Cmd::Ok,
       "old"},
      {"OK letter in the input line is typed", [](auto& s) { s.Type("o").Press(Key::Enter); },
       Cmd::Ok, "o"},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Harness h;
    // The input has to be queued before ExecView, which returns only when the dialog has ended.
    c.Script(h.screen);
    // Every case starts from "old", so the record shows whether typing was handed back. Esc after
    // typing "new" leaves "old", while Enter after typing "o" gives just "o", because the initial
    // text is selected as a whole and the first letter replaces it.
    TransferData record{std::string("old")};
    EXPECT_EQ(h.app.ExecView(MakeNameDialog().Owned, &record), c.Result);
    EXPECT_EQ(record, TransferData{std::string(c.Record)});
    EXPECT_TRUE(h.screen.ScriptDone());
    // The dialog has left the desktop, and the command that ended it was returned to the caller
    // without also reaching the application's handler.
    EXPECT_TRUE(h.app.GetDesktop().Children().empty());
    EXPECT_TRUE(h.app.Commands.empty());
  }
}

// The default marking follows the default role: on Ok while the input line
// has the focus, on the focused button otherwise. Beside the colour, the
// button that Enter presses and the label of the line that takes the typing
// carry marks, seen without colour.
TEST(DialogRun, TheFocusedButtonTakesTheDefaultMarking) {
  Harness h;
  // Both points are on the button faces to the left of the captions, so they give the colour of
  // the face and not that of the highlighted letter.
  const Point cancel{26, 10}, ok{39, 10};
  struct State {
    Color CancelColour, OkColour;
    const char* Buttons;  // both faces, the shadow between them
    const char* LabelMark;
  };
  // The stops of the focus in turn: the line, Cancel, Ok, and the line again after the wrap. With
  // Ok focused the marks look as they do at the first stop; the colour and the label's mark tell
  // the two apart.
  const State states[] = {
      {Palette::ButtonNormal, Palette::ButtonDefault, "  Cancel ▄     ► Ok ◄", "►"},
      {Palette::ButtonFocused, Palette::ButtonNormal, " ►Cancel◄▄       Ok  ", " "},
      {Palette::ButtonNormal, Palette::ButtonFocused, "  Cancel ▄     ► Ok ◄", " "},
      {Palette::ButtonNormal, Palette::ButtonDefault, "  Cancel ▄     ► Ok ◄", "►"},
  };
  // By reference, because the address of the element picks the key: the first three states go on
  // with Tab, the fourth closes the dialog with Esc. A copy would never match and the script would
  // run out.
  for (const State& state : states) {
    h.screen
        .Then([&h, cancel, ok, state] {
          EXPECT_EQ(h.screen.ColorAt(cancel), state.CancelColour);
          EXPECT_EQ(h.screen.ColorAt(ok), state.OkColour);
          EXPECT_EQ(h.screen.Text({25, 10, 46, 11}), state.Buttons);
          EXPECT_EQ(h.screen.Text({12, 6, 13, 7}), state.LabelMark);
        })
        .Press(&state == &states[3] ? Key::Esc : Key::Tab);
  }
  h.app.ExecView(MakeNameDialog().Owned);
}

TEST(DialogRun, ShowsFrameTitleAndControlsThenUncoversTheDesktop) {
  Harness h;
  h.screen.Then([&] {
    // The row is 65 cells wide, columns 10 to 74: 5 for the corner and close control, 20 of line,
    // 14 for the title with its blanks, 25 of line and the corner.
    EXPECT_EQ(h.screen.Text({10, 4, 75, 5}),
              "╔═[■]" + Repeat("═", 20) + " ЗАПРОС ФАЙЛА " + Repeat("═", 25) + "╗");
    // Rows of a region are joined by a newline. The second row is the button's shadow, which
    // starts one column in.
    EXPECT_EQ(h.screen.Text({38, 10, 48, 12}), "  ► Ok ◄ ▄\n ▀▀▀▀▀▀▀▀▀");
    EXPECT_EQ(h.screen.ColorAt({42, 10}), Palette::ButtonHotkey);
    EXPECT_EQ(h.screen.ColorAt({10, 5}), Palette::DialogActiveFrame);
    // The line begins at screen column 13 and its text at 14, so the cursor after three letters is
    // at 17.
    EXPECT_EQ(h.screen.Cursor(), (Point{17, 7}));  // after "old", all selected
    // Its shadow: two columns right of it from its second row, a row below
    // from its third column, the desktop's pattern darkened.
    for (const Point shaded : {Point{75, 5}, Point{76, 12}, Point{12, 13}, Point{76, 13}}) {
      EXPECT_EQ(h.screen.ColorAt(shaded), Palette::Shadow) << shaded.X << "," << shaded.Y;
      EXPECT_EQ(h.screen.Text({shaded.X, shaded.Y, shaded.X + 1, shaded.Y + 1}), "▒");
    }
    // These cells lie just outside the shadow: above its first row, right of its second column,
    // left of its bottom row and below it. Together with the shaded ones they fix its edges.
    for (const Point lit : {Point{75, 4}, Point{77, 5}, Point{11, 13}, Point{12, 14}})
      EXPECT_EQ(h.screen.ColorAt(lit), Palette::Desktop) << lit.X << "," << lit.Y;
  });
  h.screen.Press(Key::Esc);
  TransferData record{std::string("old")};
  h.app.ExecView(MakeNameDialog().Owned, &record);
  // Queued only now, since the first run has used up its script; Run draws the desktop without the
  // dialog and Alt-X ends it.
  h.screen
      .Then([&] {
        EXPECT_EQ(h.screen.Text({10, 4, 16, 5}), "▒▒▒▒▒▒");
        EXPECT_EQ(h.screen.ColorAt({75, 5}), Palette::Desktop);  // the shadow gone too
      })
      .Press(Key::AltX);
  h.app.Run();
}

// Nothing in the script closes the dialog, so the exception leaves ExecView in the middle of the
// modal run. The desktop must be empty on that path as well.
TEST(DialogRun, ScriptRunningOutFailsClearlyAndReleasesTheDialog) {
  Harness h;
  h.screen.Type("abc");
  EXPECT_THROW(h.app.ExecView(MakeNameDialog().Owned), ScriptRanOut);
  EXPECT_TRUE(h.app.GetDesktop().Children().empty());
}

TEST(DialogRun, MenuAndStatusKeysDoNothingWhileItRuns) {
  Harness h;
  // F3, Alt-X and F10 are keys of the menu and the status line; the clicks hit the menu bar in row
  // 0 and the status line in row 24. If Alt-X got through, the run would not end with the Cancel
  // of the later Esc.
  h.screen.Press(Key::F3).Press(Key::AltX).Press(Key::F10).Click({1, 0}).Click({2, 24});
  h.screen.Then([&] { EXPECT_EQ(h.app.GetDesktop().Children().size(), 1u); }).Press(Key::Esc);
  EXPECT_EQ(h.app.ExecView(MakeNameDialog().Owned), Cmd::Cancel);
  EXPECT_TRUE(h.app.Commands.empty());
  EXPECT_FALSE(h.app.GetMenuBar()->IsOpen());
}

TEST(DialogRun, GivesTheFocusBackToTheWindowThatHadIt) {
  Harness h;
  auto shown = OpenScrollingWindow(h.app, {0, 0, 40, 10}, {10, 10});
  // The check during the run shows that the focus really left the window, so finding it there
  // afterwards means it was given back.
  h.screen.Then([&] { EXPECT_FALSE(shown.window->IsFocused()); }).Press(Key::Esc);
  h.app.ExecView(MakeNameDialog().Owned);
  EXPECT_TRUE(shown.window->IsFocused());
  EXPECT_EQ(h.app.GetDesktop().ActiveWindow(), shown.window);
}

// Three labelled input lines and the button pair, as the general data dialog.
struct ThreeLines {
  std::unique_ptr<Dialog> Owned;
  std::vector<View*> TabOrder;  // lines, Cancel, OK
  std::vector<Label*> Labels;
};

ThreeLines MakeThreeLines() {
  ThreeLines d;
  d.Owned = std::make_unique<Dialog>(Rect{10, 3, 60, 20}, "Data");
  // Line i is at local row 3 + 2i with its label one row above, on screen at rows 7 + 2i and 6 +
  // 2i.
  for (int i = 0; i < 3; ++i) {
    d.TabOrder.push_back(
        d.Owned->Insert(std::make_unique<InputLine>(Rect{3, 3 + 2 * i, 47, 4 + 2 * i}, 128)));
  }
  const char* texts[] = {"~A~pparatus", "~P~roducts", "Daily ~f~und"};
  // Labels come after all the lines, as each is linked to its line through TabOrder, which at this
  // point holds just the three lines.
  for (int i = 0; i < 3; ++i) {
    d.Labels.push_back(d.Owned->Insert(std::make_unique<Label>(
        Rect{2, 2 + 2 * i, 47, 3 + 2 * i}, texts[i], d.TabOrder[static_cast<std::size_t>(i)])));
  }
  d.TabOrder.push_back(d.Owned->Insert(
      std::make_unique<Button>(Rect{15, 14, 25, 16}, "Cancel", Cmd::Cancel, false)));
  d.TabOrder.push_back(
      d.Owned->Insert(std::make_unique<Button>(Rect{28, 14, 38, 16}, "~O~k", Cmd::Ok, true)));
  return d;
}

TEST(DialogFocus, TabAndShiftTabFollowInsertionOrderSkippingLabels) {
  Harness h;
  ThreeLines d = MakeThreeLines();
  // One entry more than there are keys, because the first is the focus before any key. Four Tabs
  // go from 0 to 4, the fifth wraps to 0, then Shift-Tab wraps back to 4 and steps to 3.
  const std::vector<int> expected = {0, 1, 2, 3, 4, 0, 4, 3};
  const std::vector<KeyCode> keys = {Key::Tab, Key::Tab,      Key::Tab,     Key::Tab,
                                     Key::Tab, Key::ShiftTab, Key::ShiftTab};
  for (std::size_t step = 0; step < expected.size(); ++step) {
    // step is copied because the callback runs inside ExecView, after the loop is over; d can be a
    // reference, since only its Owned pointer is moved away and TabOrder stays.
    h.screen.Then([&, step] {
      SCOPED_TRACE(step);
      for (std::size_t i = 0; i < d.TabOrder.size(); ++i) {
        EXPECT_EQ(d.TabOrder[i]->IsFocused(), static_cast<int>(i) == expected[step]);
      }
    });
    if (step < keys.size()) h.screen.Press(keys[step]);
  }
  h.screen.Press(Key::Esc);
  h.app.ExecView(std::move(d.Owned));
}

TEST(DialogFocus, LabelClickOrAltLetterFocusesItsLineAndIsLitWhileItHasTheFocus) {
  Harness h;
  ThreeLines d = MakeThreeLines();
  // Label i is on screen row 6 + 2i, its text from column 13.
  auto litLabels = [&] {
    // Column 14 holds the second letter of each text, which is not a hotkey in any of the three.
    std::vector<bool> lit;
    for (int i = 0; i < 3; ++i)
      lit.push_back(h.screen.ColorAt({14, 6 + 2 * i}) == Palette::LabelLit);
    return lit;
  };
  h.screen.Then([&] { EXPECT_EQ(litLabels(), (std::vector<bool>{true, false, false})); });
  // Row 10 is 6 + 2 * 2, the row of the third label; its line is on row 11, so the click can't
  // have hit the line itself.
  h.screen.Click({20, 10}).Then([&] {
    EXPECT_TRUE(d.TabOrder[2]->IsFocused());
    EXPECT_EQ(litLabels(), (std::vector<bool>{false, false, true}));
  });
  // Each of these keys moves the focus to a different line from the one before, so none of the
  // checks can pass without its key working.
  h.screen.Press(*AltKeyFor('P')).Then([&] { EXPECT_TRUE(d.TabOrder[1]->IsFocused()); });
  h.screen.Press(*AltKeyFor('f')).Then([&] { EXPECT_TRUE(d.TabOrder[2]->IsFocused()); });
  h.screen.Press(*AltKeyFor('A')).Then([&] { EXPECT_TRUE(d.TabOrder[0]->IsFocused()); });
  h.screen.Press(Key::Esc);
  h.app.ExecView(std::move(d.Owned));
}

// Works on the dialog directly, without an application or screen. Five controls are inserted but
// only three carry data: the label and the button take no value and must not shift the others.
TEST(DialogData, FillsAndReadsDataControlsInInsertionOrder) {
  auto dialog = std::make_unique<Dialog>(Rect{0, 0, 50, 12}, "T");
  auto* first = dialog->Insert(std::make_unique<InputLine>(Rect{3, 2, 20, 3}, 5));
  dialog->Insert(std::make_unique<Label>(Rect{2, 1, 20, 2}, "x", first));
  auto* radio = dialog->Insert(
      std::make_unique<RadioButtons>(Rect{2, 4, 30, 6}, std::vector<std::string>{"a", "b"}));
  auto* second = dialog->Insert(std::make_unique<InputLine>(Rect{3, 7, 20, 8}, 3));
  dialog->Insert(std::make_unique<Button>(Rect{15, 9, 25, 11}, "Cancel", Cmd::Cancel, false));

  dialog->SetData({std::string("abcdefg"), std::int16_t{1}, std::string("xy")});
  EXPECT_EQ(first->Text(), "abcde");  // cut to the maximum length
  EXPECT_EQ(radio->Choice(), 1);
  EXPECT_EQ(second->Text(), "xy");
  // The first text comes back as the control holds it, cut to five characters, and not as it was
  // given.
  EXPECT_EQ(dialog->GetData(),
            (TransferData{std::string("abcde"), std::int16_t{1}, std::string("xy")}));

  // The values must fit the data controls exactly: two are too few, four too many, and three are
  // still refused when a number stands where an input line needs a text.
  EXPECT_THROW(dialog->SetData({std::string("a"), std::int16_t{1}}), std::invalid_argument);
  EXPECT_THROW(dialog->SetData({std::string("a"), std::int16_t{1}, std::string(), std::string()}),
               std::invalid_argument);
  EXPECT_THROW(dialog->SetData({std::int16_t{1}, std::int16_t{1}, std::string()}),
               std::invalid_argument);
}

}  // namespace
}  // namespace tui_test
