// Result windows on the headless screen: titles and numbers, the 73 x 17
// cells of the view, scrolling over 128 columns, and drawing straight from
// the line store.
#include "viewer/result_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/scratch_folder.h"
#include "support/screen_text.h"
#include "text/cp866.h"
#include "tui/application.h"
#include "tui/headless_backend.h"
#include "viewer/result_view.h"

namespace {

// The window's interior starts one cell in from the desktop's top left,
// which is screen row 1.
constexpr tui::Point kInterior = {1, 2};

class ResultWindowTest : public testing::Test {
 protected:
  void Load(const std::string& text) {
    WriteBytes("shown.txt", text);
    ASSERT_FALSE(LoadLines(lines_, "shown.txt"));
  }
  ResultWindow* Open(int number) {
    app_.Init();
    return app_.GetDesktop().Insert(std::make_unique<ResultWindow>(
        tui::Rect{0, 0, 75, 19}, Cp866(" ОБЩИЕ  СВЕДЕНИЯ "), number, lines_));
  }
  static ResultView& ViewOf(ResultWindow& window) {
    for (const auto& child : window.Children()) {
      if (auto* view = dynamic_cast<ResultView*>(child.get())) return *view;
    }
    throw std::logic_error("no view");
  }
  // Runs the desktop through the script, then quits.
  void Run() {
    screen_.Send(tui::Event::CommandEvent(tui::Cmd::Quit));
    app_.Run();
  }
  std::string InteriorRow(int row) const {
    return ScreenText(screen_, {kInterior.X, kInterior.Y + row}, 73);
  }

  ScratchFolder folder_;
  LineStore lines_;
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

TEST_F(ResultWindowTest, OlderWindowShowsTheFileLoadedLast) {
  std::string tenLines;
  for (int i = 0; i < 10; ++i) tenLines += "old " + std::to_string(i) + "\r\n";
  Load(tenLines);
  ResultWindow* older = Open(1);
  Load("new 0\r\nnew 1\r\nnew 2\r\n");
  ResultWindow* newer = Open(2);
  screen_.Then([&] { EXPECT_EQ(InteriorRow(0).substr(0, 5), "new 0"); })
      .Then([&] { app_.GetDesktop().BringToFront(older); })
      .Send(tui::Event::KeyPress(0))  // a pass of the loop that draws the front window
      .Then([&] {
        EXPECT_EQ(InteriorRow(2).substr(0, 5), "new 2");
        for (int row = 3; row < 10; ++row) EXPECT_EQ(InteriorRow(row), std::string(73, ' '));
      });
  Run();
  EXPECT_EQ(ViewOf(*older).Limit().Y, 10);  // its own file's rows, taken when built
  EXPECT_EQ(ViewOf(*newer).Limit().Y, 3);
}

}  // namespace
