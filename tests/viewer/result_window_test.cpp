// Result windows on the headless screen: titles and numbers, the 73 x 17
// cells of the view, scrolling over 128 columns, every window with its own
// file shown whole, and find.
#include "viewer/result_window.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>

#include "lines/line_index.h"
#include "support/headless_backend.h"
#include "support/scratch_folder.h"
#include "support/screen_text.h"
#include "text/cp866.h"
#include "tui/application.h"
#include "tui/end_requested.h"
#include "viewer/result_view.h"

namespace {

// The window's interior starts one cell in from the desktop's top left,
// which is screen row 1.
constexpr tui::Point kInterior = {1, 2};

class ResultWindowTest : public testing::Test {
 protected:
  // Writes the text to "shown.txt", to be opened next.
  void Load(const std::string& text) { WriteBytes("shown.txt", text); }
  // A window on "shown.txt", counted to its end.
  ResultWindow* Open(int number, int maxLines = LineIndex::kMaxLines) {
    app_.Init();
    auto lines = std::move(std::get<std::unique_ptr<LineIndex>>(OpenLines("shown.txt", maxLines)));
    lines->WaitUntilCounted();
    return app_.GetDesktop().Insert(std::make_unique<ResultWindow>(
        tui::Rect{0, 0, 75, 19}, Cp866(" ОБЩИЕ  СВЕДЕНИЯ "), number, std::move(lines)));
  }
  static ResultView& ViewOf(ResultWindow& window) { return window.Interior(); }
  // Runs the desktop through the script, then quits.
  void Run() {
    screen_.Send(tui::Event::CommandEvent(tui::Cmd::Quit));
    app_.Run();
  }
  std::string InteriorRow(int row) const {
    return ScreenText(screen_, {kInterior.X, kInterior.Y + row}, 73);
  }

  ScratchFolder folder_;
  tui::HeadlessBackend screen_{{80, 25}};
  tui::Application app_{screen_};
};

TEST_F(ResultWindowTest, TitleHoldsTheNumberCutToThreeCharacters) {
  const struct {
    int number;
    const char* title;
  } cases[] = {{1, " ОБЩИЕ  СВЕДЕНИЯ  1"},
               {42, " ОБЩИЕ  СВЕДЕНИЯ  42"},
               {1000, " ОБЩИЕ  СВЕДЕНИЯ  100"},
               {65535, " ОБЩИЕ  СВЕДЕНИЯ  655"}};
  Load("");
  for (const auto& c : cases) {
    ResultWindow* window = Open(c.number);
    EXPECT_EQ(Cp866ToUtf8(window->Title()), c.title);
    EXPECT_EQ(window->Number(), 0);
  }
  Run();
  EXPECT_NE(screen_.RowText(1).find("ОБЩИЕ  СВЕДЕНИЯ  655"), std::string::npos);
}

TEST_F(ResultWindowTest, ViewShows73By17CellsOfItsLines) {
  Load("first ~x~ line\r\n\r\n" + std::string(80, 'w') + "\r\n");
  ResultWindow* window = Open(1);
  ResultView& view = ViewOf(*window);
  EXPECT_EQ(view.Bounds(), (tui::Rect{1, 1, 74, 18}));
  EXPECT_EQ(view.GrowMode(), 0x0C);
  EXPECT_TRUE(view.HasOption(tui::Option::Framed));
  EXPECT_EQ(view.Limit(), (tui::Point{128, 3}));
  screen_.Then([&] {
    EXPECT_EQ(InteriorRow(0), "first ~x~ line" + std::string(59, ' '));  // "~" as it is
    EXPECT_EQ(InteriorRow(1), std::string(73, ' '));
    EXPECT_EQ(InteriorRow(2), std::string(73, 'w'));  // cut at the view's edge
    for (int row = 3; row < 17; ++row) EXPECT_EQ(InteriorRow(row), std::string(73, ' '));
    const tui::Color normal = view.NormalColor();
    for (const tui::Point cell : {tui::Point{0, 0}, {20, 0}, {0, 1}, {72, 16}}) {
      EXPECT_EQ(screen_.ColorAt(kInterior + cell), normal);
    }
    // The frame is not drawn over by the view.
    EXPECT_NE(ScreenText(screen_, {kInterior.X + 73, kInterior.Y}, 1), " ");
  });
  Run();
}

TEST_F(ResultWindowTest, HorizontalOffsetRunsTo55SoOnly128ColumnsShow) {
  std::string line;
  for (int i = 0; i < 200; ++i) line += static_cast<char>('0' + i % 10);
  Load(line + "\r\nshort\r\n");
  ResultView& view = ViewOf(*Open(1));
  screen_.Press(tui::Key::Right)
      .Then([&] { EXPECT_EQ(InteriorRow(0), line.substr(1, 73)); })
      .Press(tui::Key::End)
      .Then([&] {
        EXPECT_EQ(view.Delta().X, 55);
        EXPECT_EQ(InteriorRow(0), line.substr(55, 73));   // up to column 128
        EXPECT_EQ(InteriorRow(1), std::string(73, ' '));  // shorter than the offset
      });
  Run();
  view.ScrollTo({100, 100});
  EXPECT_EQ(view.Delta(), (tui::Point{55, 0}));  // 2 lines do not scroll
}

// Lines "<prefix> 0", "<prefix> 1", ... each ended with CR LF.
std::string NumberedLines(const std::string& prefix, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += prefix + " " + std::to_string(i) + "\r\n";
  return text;
}

TEST_F(ResultWindowTest, EveryWindowShowsItsOwnFile) {
  Load(NumberedLines("old", 10));
  ResultWindow* older = Open(1);
  std::filesystem::remove("shown.txt");  // replaced, as reports and data files are
  Load(NumberedLines("new", 3));
  ResultWindow* newer = Open(2);
  screen_.Then([&] { EXPECT_EQ(InteriorRow(0).substr(0, 5), "new 0"); })
      .Then([&] { app_.GetDesktop().BringToFront(older); })
      .Send(tui::Event::KeyPress(0))  // a pass of the loop that draws the front window
      .Then([&] {
        for (int row = 0; row < 10; ++row)
          EXPECT_EQ(InteriorRow(row).substr(0, 5), "old " + std::to_string(row));
        EXPECT_EQ(InteriorRow(10), std::string(73, ' '));
      });
  Run();
  EXPECT_EQ(ViewOf(*older).Limit().Y, 10);
  EXPECT_EQ(ViewOf(*newer).Limit().Y, 3);
}

// A report far longer than the 700 lines once kept, with LF line ends: every
// line is there, and Ctrl-PgDn brings the last one into view.
TEST_F(ResultWindowTest, WholeFileScrollsToItsLastLine) {
  std::string text;
  for (int i = 0; i < 8024; ++i) text += "row " + std::to_string(i) + "\n";
  Load(text);
  ResultView& view = ViewOf(*Open(1));
  EXPECT_EQ(view.Limit().Y, 8024);
  screen_.Press(tui::Key::CtrlPgDn)
      .Then([&] {
        EXPECT_EQ(view.Delta().Y, 8024 - 17);
        EXPECT_EQ(InteriorRow(16).substr(0, 8), "row 8023");
      })
      .Press(tui::Key::PgUp)
      .Then([&] { EXPECT_EQ(InteriorRow(0).substr(0, 9), "row 7991 "); });
  Run();
}

// A file far longer than what opening counts at once: Ctrl-End and
// Ctrl-PgDn, typed while the rest is still being counted, wait for the
// count and show the true last line, the thumb at the bottom.
TEST_F(ResultWindowTest, CtrlEndAndCtrlPgDnGoToTheTrueEndOfAFileStillCounted) {
  std::string block;
  for (int i = 0; i < 1'000'000; ++i) block += "x\r\n";
  std::string text;
  for (int i = 0; i < 24; ++i) text += block;
  Load(text + "the last line\r\n");
  // A window whose count has just begun, opened when the script comes to it.
  ResultWindow* window = nullptr;
  app_.Init();
  for (const tui::KeyCode key : {tui::Key::CtrlEnd, tui::Key::CtrlPgDn}) {
    screen_.Then([&] {
      auto lines = std::move(std::get<std::unique_ptr<LineIndex>>(OpenLines("shown.txt")));
      ASSERT_FALSE(lines->Counted());
      window = app_.GetDesktop().Insert(std::make_unique<ResultWindow>(
          tui::Rect{0, 0, 75, 19}, Cp866(" ОБЩИЕ  СВЕДЕНИЯ "), 1, std::move(lines)));
    });
    screen_.Press(key).Then([&] {
      EXPECT_EQ(ViewOf(*window).Delta().Y, 24'000'001 - 17);
      EXPECT_EQ(InteriorRow(16).substr(0, 14), "the last line ");
      EXPECT_EQ(screen_.CellAt({74, 17}).Char, 0xFE);  // the thumb on the last cell
    });
    screen_.Press(tui::Key::AltF3);
  }
  Run();
}

TEST_F(ResultWindowTest, LastRowSaysWhenTheFileGoesOn) {
  Load(NumberedLines("line", 5));
  ResultView& view = ViewOf(*Open(1, 3));
  EXPECT_EQ(view.Limit().Y, 4);
  screen_.Then([&] {
    EXPECT_EQ(InteriorRow(2).substr(0, 6), "line 2");
    EXPECT_TRUE(InteriorRow(3).starts_with(
        "Показаны первые 3 строк файла; остальные - в редакторе (F5)  "));
    EXPECT_EQ(InteriorRow(4), std::string(73, ' '));
  });
  Run();
}

TEST_F(ResultWindowTest, FindMovesToTheNextLineHoldingTheTextAndMarksIt) {
  std::string text = NumberedLines("пусто", 30);
  text += Cp866("Аппарат A-1: ТЕКУЩИЙ ремонт\r\n") + NumberedLines("пусто", 40);
  text += std::string(90, '.') + Cp866("текущий Текущий\r\n") + NumberedLines("пусто", 5);
  Load(text);
  ResultView& view = ViewOf(*Open(1));
  const auto title = [&] { return screen_.RowText(8); };
  screen_.Press(tui::Key::CtrlF)
      .Then([&] { EXPECT_NE(title().find("ПОИСК"), std::string::npos); })
      .Type("Текущий")
      .Press(tui::Key::Enter)
      .Then([&] {
        ASSERT_TRUE(view.Found());
        EXPECT_EQ(*view.Found(), (FoundText{30, 13, 7}));
        // A third of the 17 rows below the top, the lines before it in view.
        EXPECT_EQ(view.Delta(), (tui::Point{0, 25}));
        EXPECT_TRUE(InteriorRow(5).starts_with("Аппарат A-1: ТЕКУЩИЙ ремонт "));
        EXPECT_EQ(screen_.ColorAt(kInterior + tui::Point{12, 5}), view.NormalColor());
        for (int x = 13; x < 20; ++x)
          EXPECT_EQ(screen_.ColorAt(kInterior + tui::Point{x, 5}), ResultView::kFoundColor);
        EXPECT_EQ(screen_.ColorAt(kInterior + tui::Point{20, 5}), view.NormalColor());
      })
      .Press(tui::CharKey('n'))
      .Then([&] {
        EXPECT_EQ(*view.Found(), (FoundText{71, 90, 7}));
        EXPECT_EQ(view.Delta(), (tui::Point{24, 71 - 17 + 5 + 1}));  // the end, 90..96 in view
      })
      .Press(tui::Key::CtrlG)
      .Then([&] {
        EXPECT_EQ(*view.Found(), (FoundText{71, 98, 7}));  // the same line holds it once more
        EXPECT_EQ(view.Delta().X, 98 + 7 - 73);
      })
      .Press(tui::CharKey('n'))
      .Then([&] {
        const std::string shown = screen_.Text({0, 0, 80, 25});
        EXPECT_NE(shown.find(" ПОИСК "), std::string::npos) << shown;
        EXPECT_NE(shown.find("Текст не найден"), std::string::npos) << shown;
        EXPECT_NE(shown.find("Дальше нет; Ctrl-PgUp, n - искать с начала"), std::string::npos);
        EXPECT_EQ(shown.find("ОШИБКА ВВОДА"), std::string::npos) << shown;
      })
      .Press(tui::Key::Enter)
      .Press(tui::Key::CtrlPgUp)
      .Press(tui::CharKey('/'))
      .Then([&] {
        EXPECT_NE(screen_.Text({0, 0, 80, 25}).find("Текущий"), std::string::npos);
      })
      .Press(tui::Key::Enter)  // the text typed last, again
      .Then([&] { EXPECT_EQ(view.Found()->Line, 30); });
  Run();
}

// A long find shows how far it has got in the bottom row until Esc stops
// it; the window stays where it was.
TEST_F(ResultWindowTest, EscStopsAFindThatShowsHowFarItHasGot) {
  Load(NumberedLines("пусто", 300));
  std::filesystem::resize_file("shown.txt", std::uintmax_t{1} << 29);  // then a long run of zeros
  ResultView& view = ViewOf(*Open(1));
  screen_.Press(tui::Key::CtrlF).Type("нет такого").Press(tui::Key::Enter);
  screen_.WhileBusy(true)
      .Then([&] {
        const std::string row = InteriorRow(16);
        EXPECT_TRUE(row.starts_with(" Поиск: ")) << row;
        EXPECT_NE(row.find(" % файла; Esc - прервать поиск "), std::string::npos) << row;
        EXPECT_EQ(screen_.ColorAt(kInterior + tui::Point{0, 16}), ResultView::kFoundColor);
      })
      .Press(tui::Key::Esc)
      .WhileBusy(false)
      .Then([&] {
        EXPECT_EQ(screen_.Text({0, 0, 80, 25}).find("Текст не найден"), std::string::npos);
        EXPECT_FALSE(InteriorRow(16).starts_with(" Поиск")) << InteriorRow(16);
        EXPECT_FALSE(view.Found());
        EXPECT_EQ(view.Delta(), (tui::Point{0, 0}));
      });
  Run();
}

// A request to end that comes while a find looks through the file ends the
// run there, before the find ends with its message.
TEST_F(ResultWindowTest, ARequestToEndStopsAFind) {
  Load(NumberedLines("пусто", 10000));
  Open(1);
  screen_.Press(tui::Key::CtrlF).Type("нет такого").Press(tui::Key::Enter);
  screen_.WhileBusy(true).Send(tui::Event::EndRequestBy(SIGTERM)).WhileBusy(false);
  try {
    app_.Run();
    ADD_FAILURE() << "the program went on";
  } catch (const tui::EndRequested& end) {
    EXPECT_EQ(end.Signal(), SIGTERM);
  }
  EXPECT_EQ(screen_.Text({0, 0, 80, 25}).find("Текст не найден"), std::string::npos);
}

}  // namespace
