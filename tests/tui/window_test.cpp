// Windows on the desktop: scroll limits and offsets, closing, moving,
// resizing, bringing to the front, and a scroller that draws its own rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "test_app.h"
#include "tui/button.h"
#include "tui/label.h"
#include "tui/palette.h"

namespace tui_test {
namespace {

// Draws "line N" shifted by the offsets, as a result view does.
class NumberedLines : public Scroller {
 public:
  using Scroller::Scroller;
  // Builds a whole row for every line of the view, blanks included, so nothing of an earlier
  // offset stays on the screen. Delta().Y picks the first line, Delta().X the first character
  // shown.
  void Draw(Canvas& canvas) override {
    for (int y = 0; y < Height(); ++y) {
      RowBuffer row(Width(), {' ', NormalColor()});
      const std::string text = "line " + std::to_string(Delta().Y + y);
      // substr throws when the start lies past the end of the text, so a line shorter than the
      // offset is left as a blank row.
      if (Delta().X < static_cast<int>(text.size()))
        row.PutText(0, text.substr(static_cast<std::size_t>(Delta().X)), NormalColor());
      canvas.WriteRow(y, row);
    }
  }
};

// Script queues input on the screen before the run. Delta is the offset expected after it, and its
// X and Y are also the values expected of the two bars.
struct ScrollCase {
  const char* Name;
  std::function<void(HeadlessBackend&)> Script;
  Point Delta;
};

// A 75 x 19 window at the desktop's corner: the interior is 73 x 17, the
// vertical bar in screen column 74 (rows 2..18), the horizontal bar in screen
// row 19 (columns 2..72).
TEST(WindowScrolling, OffsetsFollowKeysWheelAndScrollBarsWithinTheLimits) {
  // The limit is 128 columns by 40 lines, so the largest offsets are 128 - 73 = 55 and 40 - 17 =
  // 23. A page is 16 rows, one less than the view, which keeps one line in sight: two pages would
  // reach 32 and stop at 23, and one page up from the end gives 23 - 16 = 7.
  const ScrollCase cases[] = {
      {"untouched", [](auto&) {}, {0, 0}},
      {"End", [](auto& s) { s.Press(Key::End); }, {55, 0}},
      {"Right stops at the limit", [](auto& s) { s.Press(Key::End).Press(Key::Right); }, {55, 0}},
      {"Home", [](auto& s) { s.Press(Key::End).Press(Key::Home); }, {0, 0}},
      {"Right, Right, Left",
       [](auto& s) { s.Press(Key::Right).Press(Key::Right).Press(Key::Left); },
       {1, 0}},
      {"Left stops at 0", [](auto& s) { s.Press(Key::Left); }, {0, 0}},
      {"Down", [](auto& s) { s.Press(Key::Down); }, {0, 1}},
      {"Up stops at 0", [](auto& s) { s.Press(Key::Up); }, {0, 0}},
      {"PgDn", [](auto& s) { s.Press(Key::PgDn); }, {0, 16}},
      {"PgDn twice stops at the limit",
       [](auto& s) { s.Press(Key::PgDn).Press(Key::PgDn); },
       {0, 23}},
      {"Ctrl-PgDn then PgUp", [](auto& s) { s.Press(Key::CtrlPgDn).Press(Key::PgUp); }, {0, 7}},
      {"Ctrl-PgDn then Ctrl-PgUp",
       [](auto& s) { s.Press(Key::CtrlPgDn).Press(Key::CtrlPgUp); },
       {0, 0}},
      {"Ctrl-End", [](auto& s) { s.Press(Key::PgDn).Press(Key::CtrlEnd); }, {0, 23}},
      {"Ctrl-End then Ctrl-Home",
       [](auto& s) { s.Press(Key::End).Press(Key::CtrlEnd).Press(Key::CtrlHome); },
       {55, 0}},
      {"wheel down, down, up",
       [](auto& s) {
         // Two steps down and one up leave a single step.
         s.WheelDown({30, 8}).WheelDown({30, 8}).WheelUp({30, 8});
       },
       {0, ScrollBar::kWheelStep}},
      {"down arrow of the bar",
       [](auto& s) {
         // Row 18 is the bar's last cell, its down arrow; row 2 is the up arrow.
         s.Click({74, 18});
       },
       {0, 1}},
      {"up arrow of the bar",
       [](auto& s) {
         s.Click({74, 18}).Click({74, 18}).Click({74, 2});
       },
       {0, 1}},
      {"track below the thumb",
       [](auto& s) {
         // With the offset at 0 the thumb is on row 3, so row 10 is track below it and the click
         // moves by a page.
         s.Click({74, 10});
       },
       {0, 16}},
      {"thumb dragged to the end",
       [](auto& s) {
         // Between the arrows the track runs from row 3 to row 17; the thumb on its last cell
         // means the largest offset.
         s.MouseDown({74, 3}).DragTo({74, 17}).MouseUp({74, 17});
       },
       {0, 23}},
      {"right arrow of the horizontal bar",
       [](auto& s) {
         s.Click({72, 19});
       },
       {1, 0}},
  };
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Harness h;
    auto shown = OpenScrollingWindow(h.app, {0, 0, 75, 19}, {128, 40});
    // The script's clicks and the expected offsets are worked out for this size, so another one
    // ends the test here instead of failing in every case below.
    ASSERT_EQ(shown.scroller->Width(), 73);
    ASSERT_EQ(shown.scroller->Height(), 17);
    EXPECT_EQ(shown.horizontal->Max(), 55);
    EXPECT_EQ(shown.vertical->Max(), 23);
    c.Script(h.screen);
    // Queued after the script, since Run plays the input in order and returns when it comes to
    // Alt-X.
    h.screen.Press(Key::AltX);
    h.app.Run();
    EXPECT_EQ(shown.scroller->Delta(), c.Delta);
    EXPECT_EQ(shown.horizontal->Value(), c.Delta.X);
    EXPECT_EQ(shown.vertical->Value(), c.Delta.Y);
  }
}

TEST(WindowScrolling, FewerRowsThanTheViewDoNotScroll) {
  Harness h;
  auto shown = OpenScrollingWindow(h.app, {0, 0, 75, 19}, {128, 10});
  // Ten lines in 17 rows would give a largest offset of -7; the view has to stay at 0 for a key, a
  // jump to the end and the wheel alike.
  h.screen.Press(Key::Down).Press(Key::CtrlPgDn).WheelDown({30, 8}).Press(Key::AltX);
  h.app.Run();
  EXPECT_EQ(shown.scroller->Delta(), (Point{0, 0}));
}

TEST(WindowScrolling, ADerivedScrollerDrawsItsRowsFromTheOffsetsInsideTheFrame) {
  Harness h;
  auto window = std::make_unique<Window>(Rect{0, 0, 20, 6}, "T", 0);
  // The bars come before the scroller because its constructor takes pointers to them.
  ScrollBar* vertical = window->StandardScrollBar(Orientation::Vertical, true);
  ScrollBar* horizontal = window->StandardScrollBar(Orientation::Horizontal, true);
  auto lines = std::make_unique<NumberedLines>(Rect{1, 1, 19, 5}, horizontal, vertical);
  lines->SetOption(Option::Framed, true);
  // The view is 18 x 4, so a limit of 30 x 100 leaves room to move by one both ways.
  lines->SetLimit(30, 100);
  window->Insert(std::move(lines));
  h.app.GetDesktop().Insert(std::move(window));
  h.screen.Then([&] {
    // Text takes left, top, right and bottom, the last two exclusive: columns 1 to 7 of screen
    // rows 2 to 5. Desktop row 0 is screen row 1, which puts the first interior row on screen row
    // 2.
    EXPECT_EQ(h.screen.Text({1, 2, 8, 6}), "line 0 \nline 1 \nline 2 \nline 3 ");
  });
  h.screen.Press(Key::Down).Press(Key::Right).Then([&] {
    EXPECT_EQ(h.screen.Text({0, 2, 8, 4}), "║ine 1  \n║ine 2  ");
    EXPECT_EQ(h.screen.ColorAt({1, 2}), Palette::WindowInterior);
    // One step of the 96 possible is too small to move the thumb off the first of the two track
    // cells.
    EXPECT_EQ(h.screen.Text({19, 2, 20, 6}), "▲\n■\n▒\n▼");
  });
  h.screen.Press(Key::AltX);
  h.app.Run();
}

TEST(Windows, CloseByStatusKeyCommandAndCloseControlActivatesTheNextOne) {
  const std::pair<const char*, std::function<void(HeadlessBackend&)>> ways[] = {
      {"status key", [](auto& s) { s.Press(Key::AltF3); }},
      {"command", [](auto& s) { s.Send(Event::CommandEvent(Cmd::Close)); }},
      {"close control",
       [](auto& s) {
         // The upper window's top row is desktop row 5, so screen row 6; the control is the fourth
         // cell from its left edge at column 20.
         s.Click({23, 6});
       }},
      {"status key text",
       [](auto& s) {
         s.Click({29, 24});
       }},
      {"Ctrl-W", [](auto& s) { s.Press(Key::CtrlW); }},
  };
  for (const auto& [name, way] : ways) {
    SCOPED_TRACE(name);
    Harness h;
    auto lower = OpenScrollingWindow(h.app, {0, 0, 40, 10}, {10, 10});
    // Opened last, this window is on top and is the one closed, which leaves the focus to the
    // lower one.
    OpenScrollingWindow(h.app, {20, 5, 60, 15}, {10, 10});
    way(h.screen);
    h.screen.Then([&] {
      EXPECT_EQ(h.app.GetDesktop().Children().size(), 1u);
      EXPECT_TRUE(lower.window->IsFocused());
      // A double frame marks the active window, a single one an inactive window.
      EXPECT_EQ(h.screen.Text({0, 1, 1, 2}), "╔");
      EXPECT_EQ(h.screen.Text({45, 10, 48, 11}), "▒▒▒");  // uncovered
    });
    h.screen.Press(Key::AltX);
    h.app.Run();
    EXPECT_TRUE(h.app.Commands.empty());
  }
}

TEST(Windows, ClickBringsAWindowToTheFront) {
  Harness h;
  auto lower = OpenScrollingWindow(h.app, {0, 0, 40, 10}, {10, 10});
  auto upper = OpenScrollingWindow(h.app, {20, 5, 60, 15}, {10, 10});
  h.screen.Then([&] {
    EXPECT_EQ(h.screen.Text({20, 6, 21, 7}), "╔");
    EXPECT_EQ(h.screen.Text({0, 1, 1, 2}), "┌");
  });
  // Column 5 belongs to the lower window alone, as the upper one starts at column 20.
  h.screen.Click({5, 3}).Then([&] {
    EXPECT_TRUE(lower.window->IsFocused());
    EXPECT_FALSE(upper.window->IsFocused());
    // The desktop keeps its windows from bottom to top, so the last child is the one in front.
    EXPECT_EQ(h.app.GetDesktop().Children().back().get(), lower.window);
    // The upper window's corner is now covered by the lower one's blank interior.
    EXPECT_EQ(h.screen.Text({20, 6, 21, 7}), " ");
    EXPECT_EQ(h.screen.Text({0, 1, 1, 2}), "╔");
  });
  h.screen.Press(Key::AltX);
  h.app.Run();
}

// From and To are screen cells, Bounds is in desktop coordinates, one row less.
struct DragCase {
  const char* Name;
  Point From, To;
  Rect Bounds;
};

// A 40 x 10 window at the desktop's corner: title row on screen row 1, its
// lower-right corner the screen cell (39, 10). The desktop is 80 x 23.
TEST(Windows, MoveByTheTitleAndResizeByTheCornerWithinTheDesktop) {
  // A move adds the mouse's way to the window's place: from {20, 1} to {30, 5} is 10 right and 4
  // down. At the edges the place is cut, not the size: the corner stops at 80 - 40 = 40 and 23 -
  // 10 = 13. Resizing moves the lower-right corner and stops at 16 x 6.
  const DragCase cases[] = {
      {"move", {20, 1}, {30, 5}, {10, 4, 50, 14}},
      {"move stops at the desktop's edges", {20, 1}, {79, 24}, {40, 13, 80, 23}},
      {"move stops at the top-left", {20, 1}, {0, 0}, {0, 0, 40, 10}},
      {"resize", {39, 10}, {59, 15}, {0, 0, 60, 15}},
      {"resize stops at the desktop", {39, 10}, {100, 30}, {0, 0, 80, 23}},
      {"resize stops at the minimum", {39, 10}, {1, 2}, {0, 0, 16, 6}},
      {"a drag in the interior does nothing", {20, 5}, {30, 8}, {0, 0, 40, 10}},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Harness h;
    auto shown = OpenScrollingWindow(h.app, {0, 0, 40, 10}, {128, 40});
    h.screen.MouseDown(c.From).DragTo(c.To).MouseUp(c.To).Press(Key::AltX);
    h.app.Run();
    EXPECT_EQ(shown.window->Bounds(), c.Bounds);
    // The interior and the bars follow the window's size.
    EXPECT_EQ(shown.scroller->Bounds(), (Rect{1, 1, c.Bounds.Width() - 1, c.Bounds.Height() - 1}));
    EXPECT_EQ(shown.vertical->Bounds(),
              (Rect{c.Bounds.Width() - 1, 1, c.Bounds.Width(), c.Bounds.Height() - 1}));
    // The frame takes two columns, so at width 60 the view has 58 and the largest offset is 70.
    EXPECT_EQ(shown.horizontal->Max(), 128 - (c.Bounds.Width() - 2));
  }
}

TEST(Windows, WhatAMovedWindowUncoveredIsRedrawn) {
  Harness h;
  OpenScrollingWindow(h.app, {0, 0, 40, 10}, {10, 10});
  h.screen.MouseDown({20, 1}).DragTo({30, 5}).MouseUp({30, 5}).Then([&] {
    // The first ten columns of the old title row show the desktop's pattern again.
    EXPECT_EQ(h.screen.Text({0, 1, 10, 2}), Repeat("▒", 10));
    EXPECT_EQ(h.screen.Text({10, 5, 11, 6}), "╔");
  });
  h.screen.Press(Key::AltX);
  h.app.Run();
}

// Counts its draws and paints its rectangle with 'x'.
class DrawCounter : public View {
 public:
  DrawCounter(Rect bounds, int& draws) : View(bounds), draws_(draws) {}
  void Draw(Canvas& canvas) override {
    ++draws_;
    canvas.Fill(Extent(), {'x', 0x1E});
  }

 private:
  // A reference to the test's own counter, so the count can be read although the window owns the
  // view.
  int& draws_;
};

// The repaint skips a window that later windows hide completely, and only
// such a window: the cost of a frame does not grow with the windows beneath.
TEST(Windows, AWindowWhollyCoveredByLaterOnesIsNotDrawn) {
  struct Case {
    const char* Name;
    std::vector<Rect> Above;
    bool Drawn;
  };
  // The lower window covers columns 5 to 34 and rows 2 to 9. Two windows that meet at column 20
  // hide it together, while a gap of that one column does not. In the last case just its top frame
  // row is free, and still its inner view is drawn.
  const Case cases[] = {
      {"one window over it", {{0, 0, 40, 12}}, false},
      {"two side by side over it", {{0, 0, 20, 12}, {20, 0, 40, 12}}, false},
      {"one column left free", {{0, 0, 20, 12}, {21, 0, 40, 12}}, true},
      {"one row left free", {{0, 3, 40, 12}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Harness h;
    int draws = 0;
    auto lower = std::make_unique<Window>(Rect{5, 2, 35, 10}, "Lower", 0);
    lower->Insert(std::make_unique<DrawCounter>(Rect{1, 1, 29, 7}, draws));
    Window* shown = h.app.GetDesktop().Insert(std::move(lower));
    std::vector<Window*> above;
    for (const Rect& bounds : c.Above) {
      above.push_back(h.app.GetDesktop().Insert(std::make_unique<Window>(bounds, "Upper", 0)));
    }
    // Compares with zero rather than a number of draws, as the count depends on how many frames
    // the run paints.
    h.screen.Then([&] { EXPECT_EQ(draws > 0, c.Drawn); });
    // Uncovered again, it is drawn.
    h.screen.Then([&] {
      for (Window* window : above) h.app.GetDesktop().Remove(window);
    });
    // The windows were removed inside the script, without an event; the Tab gives the loop one to
    // pass before the screen is read.
    h.screen.Press(Key::Tab).Then([&] {
      EXPECT_GT(draws, 0);
      EXPECT_EQ(h.screen.Text({6, 4, 8, 5}), "xx");
      EXPECT_EQ(h.app.GetDesktop().Children().back().get(), shown);
    });
    h.screen.Press(Key::AltX);
    h.app.Run();
  }
}

// A window whose text changes without an event, as a result window's does
// while its file is counted in the background; it tells nobody.
class ChangingWindow : public Window {
 public:
  explicit ChangingWindow(Rect bounds) : Window(bounds, "Changing", 0) {}
  std::string Text;
  void Draw(Canvas& canvas) override {
    // The base draws first; after the fill it would paint over the dots and the text.
    Window::Draw(canvas);
    // Growing by -1 takes one cell off every side and so spares the frame.
    canvas.Fill(Extent().Grown(-1, -1), {'.', 0x1E});
    canvas.WriteText({1, 1}, Text, 0x1E);
  }
};

// While a dialog takes keys the screen shows the windows under it as they
// are: a change of their own, the dialog moved away, and after the run.
TEST(Windows, UnderARunningDialogTheScreenShowsTheWindowsAsTheyAre) {
  Harness h;
  auto* window = h.app.GetDesktop().Insert(std::make_unique<ChangingWindow>(Rect{0, 0, 60, 15}));
  window->Text = "first";
  auto dialog = std::make_unique<Dialog>(Rect{10, 3, 50, 10}, "Dialog");
  // Takes the typed letters, so that the keys are the dialog's business and not the window's.
  dialog->Insert(std::make_unique<InputLine>(Rect{2, 2, 30, 3}, 20));
  h.screen.Type("ab").Then([&] { EXPECT_EQ(h.screen.Text({1, 2, 6, 3}), "first"); });
  // Changes the text behind the loop's back; the next letter goes to the dialog, yet the window
  // beneath must be painted anew.
  h.screen.Then([&] { window->Text = "second"; });
  h.screen.Type("c").Then([&] { EXPECT_EQ(h.screen.Text({1, 2, 7, 3}), "second"); });
  // Dragged by its title, the dialog uncovers the window's dots.
  h.screen.MouseDown({20, 4}).DragTo({30, 10}).MouseUp({30, 10}).Then([&] {
    EXPECT_EQ(h.screen.Text({12, 6, 16, 7}), "....");
    // The drag goes 10 right and 6 down, which takes the dialog's corner from screen cell {10, 4}
    // to {20, 10}.
    EXPECT_EQ(h.screen.Text({20, 10, 22, 11}), "╔═");
  });
  h.screen.Press(Key::Esc);
  h.screen.Then([&] { window->Text = "third"; }).Press(Key::Tab).Then([&] {
    EXPECT_EQ(h.screen.Text({1, 2, 6, 3}), "third");
    EXPECT_EQ(h.screen.Text({12, 6, 16, 7}), "....");
  });
  h.screen.Press(Key::AltX);
  // ExecView plays the script up to Esc, and Run then takes the rest from the same queue. Swapped,
  // the dialog would not be there for the first checks.
  h.app.ExecView(std::move(dialog));
  h.app.Run();
}

// In a running dialog the screen shows each control as it is: typing
// changes the input line, Tab the label lit for the focused control.
TEST(Windows, ARunningDialogShowsEachControlAsItIs) {
  Harness h;
  auto dialog = std::make_unique<Dialog>(Rect{10, 3, 50, 10}, "Dialog");
  // Inserted before the label, which needs a pointer to it.
  auto* input = dialog->Insert(std::make_unique<InputLine>(Rect{10, 2, 30, 3}, 20));
  dialog->Insert(std::make_unique<Label>(Rect{2, 2, 9, 3}, "~N~ame", input));
  dialog->Insert(std::make_unique<Button>(Rect{10, 4, 20, 6}, "~O~k", Cmd::Ok, true));
  Color litLabel = 0;
  // The lit color is read from the screen while the input line has the focus, so the test need not
  // name it. The cell lies in the label, which covers columns 12 to 18 of screen row 6.
  h.screen.Then([&] { litLabel = h.screen.ColorAt({14, 6}); });
  h.screen.Type("ab").Then([&] { EXPECT_EQ(h.screen.Text({21, 6, 24, 7}), "ab "); });
  h.screen.Press(Key::Tab).Then([&] {
    // Tab has moved the focus to the button, so the label is no longer lit, while the typed text
    // stays.
    EXPECT_NE(h.screen.ColorAt({14, 6}), litLabel);
    EXPECT_EQ(h.screen.Text({21, 6, 24, 7}), "ab ");
  });
  h.screen.Press(Key::Esc);
  h.app.ExecView(std::move(dialog));
}

// The active window shows its scroll bars; an inactive one shows its frame
// edge in their place.
TEST(Windows, OnlyTheActiveWindowShowsItsScrollBars) {
  Harness h;
  auto lower = OpenScrollingWindow(h.app, {0, 0, 40, 10}, {100, 100});
  // The windows lie side by side without overlapping, so both right edges can be read whichever is
  // active.
  auto upper = OpenScrollingWindow(h.app, {42, 0, 80, 10}, {100, 100});
  h.screen.Then([&] {
    EXPECT_EQ(h.screen.Text({39, 2, 40, 4}), "│\n│");
    EXPECT_EQ(h.screen.Text({2, 10, 6, 11}), "────");
    EXPECT_EQ(h.screen.Text({79, 2, 80, 3}), "▲");
  });
  h.screen.Click({5, 3}).Then([&] {
    EXPECT_EQ(h.screen.Text({39, 2, 40, 3}), "▲");
    EXPECT_EQ(h.screen.Text({79, 2, 80, 4}), "│\n│");
  });
  h.screen.Press(Key::AltX);
  h.app.Run();
  EXPECT_FALSE(upper.vertical->IsVisible());
  EXPECT_TRUE(lower.vertical->IsVisible());
}

struct MoveCase {
  const char* Name;
  std::vector<KeyCode> Keys;  // after Ctrl-F5
  Rect Bounds;
};

// Ctrl-F5, then arrows move and Shift-arrows resize within the desktop
// (80 x 23); Enter keeps the place, Esc puts the window back.
TEST(Windows, MoveAndResizeFromTheKeyboard) {
  // From {10, 5, 50, 15}, 24 of the 30 presses bring the width from 40 to 16, and the others
  // change nothing; likewise 5 of 12 reach the top and 8 of 12 the bottom. These three cases have
  // no Enter: Alt-X comes while the window is still moving, and the place reached stands.
  const MoveCase cases[] = {
      {"move and keep", {Key::Right, Key::Right, Key::Down, Key::Enter}, {12, 6, 52, 16}},
      {"move and put back", {Key::Right, Key::Down, Key::Esc}, {10, 5, 50, 15}},
      {"resize and keep",
       {Key::ShiftRight, Key::ShiftDown, Key::ShiftDown, Key::Enter},
       {10, 5, 51, 17}},
      {"resize stops at the minimum", std::vector<KeyCode>(30, Key::ShiftLeft), {10, 5, 26, 15}},
      {"move stops at the desktop's edge", std::vector<KeyCode>(12, Key::Up), {10, 0, 50, 10}},
      {"resize stops at the desktop's edge",
       std::vector<KeyCode>(12, Key::ShiftDown),
       {10, 5, 50, 23}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Harness h;
    auto shown = OpenScrollingWindow(h.app, {10, 5, 50, 15}, {128, 40});
    h.screen.Press(Key::CtrlF5);
    for (KeyCode key : c.Keys) h.screen.Press(key);
    h.screen.Press(Key::AltX);
    h.app.Run();
    EXPECT_EQ(shown.window->Bounds(), c.Bounds);
    EXPECT_EQ(shown.scroller->Delta(), (Point{0, 0}));  // the arrows did not scroll
  }
}

TEST(Windows, TheMovingWindowTakesEveryKeyUntilEnterAndTheStatusLineSaysSo) {
  Harness h;
  auto shown = OpenScrollingWindow(h.app, {10, 5, 50, 15}, {128, 40});
  h.screen.Press(Key::CtrlF5).Then([&] {
    EXPECT_TRUE(shown.window->IsMovingByKeyboard());
    EXPECT_TRUE(h.screen.RowText(24).ends_with("Стрелки, Shift+стрелки, Enter, Esc "));
  });
  // After Enter the same arrow key scrolls again instead of moving the window.
  h.screen.Press(Key::Enter).Press(Key::Down).Then([&] {
    EXPECT_FALSE(shown.window->IsMovingByKeyboard());
    EXPECT_EQ(shown.scroller->Delta(), (Point{0, 1}));
    EXPECT_FALSE(h.screen.RowText(24).ends_with("Esc "));
  });
  h.screen.Press(Key::AltX);
  h.app.Run();
}

// Three windows, numbered 1..3 in the order opened (3 on top).
TEST(Windows, CtrlF6AndAltDigitBringAWindowToTheFront) {
  // Ctrl-F6 lifts the bottom window to the top, so 1, 2, 3 becomes 2, 3, 1. Shift-Ctrl-F6 is its
  // inverse and puts the top window at the bottom. Alt and a digit lifts that window and leaves
  // the others in their order.
  const struct {
    const char* Name;
    std::vector<KeyCode> Keys;
    int Active;
    std::vector<int> Order;  // bottom to top
  } cases[] = {
      {"Ctrl-F6", {Key::CtrlF6}, 1, {2, 3, 1}},
      {"Ctrl-F6 three times goes round", {Key::CtrlF6, Key::CtrlF6, Key::CtrlF6}, 3, {1, 2, 3}},
      {"Shift-Ctrl-F6", {Key::ShiftCtrlF6}, 2, {3, 1, 2}},
      {"Ctrl-F6 then Shift-Ctrl-F6", {Key::CtrlF6, Key::ShiftCtrlF6}, 3, {1, 2, 3}},
      {"Alt-1", {*AltKeyFor('1')}, 1, {2, 3, 1}},
      {"Alt-2", {*AltKeyFor('2')}, 2, {1, 3, 2}},
      {"Alt-7: no such window", {*AltKeyFor('7')}, 3, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Harness h;
    for (int n = 1; n <= 3; ++n) {
      auto shown = OpenScrollingWindow(h.app, {2 * n, n, 40 + 2 * n, 10 + n}, {10, 10});
      shown.window->SetKeyNumber(n);
    }
    for (KeyCode key : c.Keys) h.screen.Press(key);
    h.screen.Press(Key::AltX);
    h.app.Run();
    std::vector<int> order;
    for (const auto& child : h.app.GetDesktop().Children()) {
      // The cast relies on the desktop holding nothing but the three windows opened above.
      order.push_back(static_cast<Window*>(child.get())->KeyNumber());
    }
    EXPECT_EQ(order, c.Order);
    EXPECT_EQ(h.app.GetDesktop().ActiveWindow()->KeyNumber(), c.Active);
    EXPECT_TRUE(h.app.Commands.empty());
  }
}

}  // namespace
}  // namespace tui_test
