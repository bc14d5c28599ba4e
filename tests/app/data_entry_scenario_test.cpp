// A planner describes the two-product plant of the sample from nothing,
// through the dialogs alone, saves it, and computes its repair schedule: the
// data file is the sample's and the report the calculations' fixture, byte
// for byte. Once on the headless screen, once in a real terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/plan_screen.h"
#include "support/program_steps.h"
#include "support/scratch_folder.h"
#include "support/terminal_session.h"

namespace {

using tui::Key::AltF9, tui::Key::Enter, tui::Key::F2, tui::Key::F6, tui::Key::F7, tui::Key::F8;

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One apparatus through its chain: name, stage arrangement (0 one apparatus,
// 1 several with a shift as batch `batch` of 2), repair data, working times
// for A and B.
void EnterApparatus(PlanScreen& s, const std::string& name, int batch,
                    const std::vector<std::string>& repairData, const std::string& timeA,
                    const std::string& timeB) {
  s.Stage(name, batch == 0 ? 0 : 1);
  if (batch != 0) {
    s.Mode(0);
    s.Ok({"2", std::to_string(batch)});
  }
  s.Ok(repairData);
  s.Ok({timeA});
  s.Ok({timeB});
}

void ExpectSampleAndReport(const std::filesystem::path& folder) {
  EXPECT_EQ(FileBytes(folder / "plant.dat"),
            FileBytes(std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/sample.dat"));
  EXPECT_EQ(FileBytes(folder / "plant.rez"),
            FileBytes(std::string(BATCHPLAN_FIXTURES) + "/schedule/worked_example.rez"));
}

TEST(DataEntryScenario, WorkedExampleEnteredSavedAndComputed) {
  ScratchFolder folder;
  PlanScreen s;
  s.Screen.Press(F6);
  s.Ok({"3", "2", "20"});
  s.Screen.Press(F7);
  s.Ok({"A", "10", "30", "5", "45", "5"});
  s.Ok({"B", "8", "21", "4", "20", "10"});
  s.Screen.Press(F8);
  EnterApparatus(s, "R1", 0, {"50", "150", "300", "90"}, "20", "15");
  EnterApparatus(s, "F1", 1, {"0", "40", "120", "0"}, "12", "9");
  EnterApparatus(s, "F2", 2, {"0", "40", "120", "30"}, "12", "9");
  s.Note();
  s.Screen.Press(F2).Type("plant").Press(Enter);
  s.Note();
  // The repair schedule into plant.rez; the new running hours are dropped.
  s.Screen.Press(AltF9).Type("plant").Press(Enter).Type("N").Press(Enter);
  s.Note();
  s.Run();

  EXPECT_EQ(s.Seen, (std::vector<std::string>{"desktop", "desktop", "desktop"}));
  ExpectSampleAndReport(folder.Path());
  EXPECT_EQ(s.Plant.Apparatus[1].RunHours, 90);
}

// The same in the program itself under tmux, with the keyboard alone: the
// radio buttons are chosen with Tab and Down, and each dialog is waited for
// before typing into it.
class TerminalScenario {
 public:
  explicit TerminalScenario(TerminalSession& terminal) : terminal_(terminal) {}

  // Waits for `shown`, then types the texts with Tab between them and Enter.
  void Ok(const std::string& shown, const std::vector<std::string>& texts) {
    ASSERT_TRUE(terminal_.WaitFor(shown)) << shown << "\n" << terminal_.Screen();
    for (std::size_t k = 0; k < texts.size(); ++k) {
      if (k > 0) terminal_.Keys("Tab");
      terminal_.Text(texts[k]);
    }
    terminal_.Keys("Enter");
  }
  // One apparatus as EnterApparatus enters it.
  void Apparatus(const std::string& name, int batch, const std::vector<std::string>& repairData,
                 const std::string& timeA, const std::string& timeB) {
    ASSERT_TRUE(terminal_.WaitFor("Номер аппарата по схеме")) << terminal_.Screen();
    terminal_.Text(name);
    if (batch != 0) terminal_.Keys("Tab Down");
    terminal_.Keys("Enter");
    if (batch != 0) {
      Ok("Режим работы параллельных аппаратов", {});
      Ok("Число аппаратов на стадии", {"2", std::to_string(batch)});
    }
    Ok("Межремонтный период", repairData);
    Ok("пр.-A", {timeA});
    Ok("пр.-B", {timeB});
  }

 private:
  TerminalSession& terminal_;
};

TEST(DataEntryScenario, WorkedExampleInARealTerminal) {
  if (!TerminalSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ScratchFolder folder;
  ProgramTerminal terminal(folder.Path());
  TerminalScenario user(terminal);
  ASSERT_TRUE(terminal.Started()) << terminal.Screen();
  // The products before the counts: the box says what comes first.
  terminal.Keys("F7");
  ASSERT_TRUE(terminal.WaitFor("Сначала задайте общие сведения (F6)")) << terminal.Screen();
  terminal.Keys("Enter");
  ASSERT_TRUE(terminal.WaitGone("ПОРЯДОК РАБОТЫ")) << terminal.Screen();
  terminal.Keys("F6");
  // A mistake; the error box closed with Esc, the count typed at once after
  // it goes into the dialog shown again.
  user.Ok("ОБЩИЕ СВЕДЕНИЯ", {"x"});
  ASSERT_TRUE(terminal.WaitFor("ОШИБКА ВВОДА")) << terminal.Screen();
  EXPECT_TRUE(terminal.WaitFor("Нужно целое число от 0 до 53")) << terminal.Screen();
  terminal.Keys("Escape");
  user.Ok("ОБЩИЕ СВЕДЕНИЯ", {"3", "2", "20"});
  terminal.Keys("F7");
  user.Ok("ДАННЫЕ ПО ПРОДУКТУ N 1", {"A", "10", "30", "5", "45", "5"});
  user.Ok("ДАННЫЕ ПО ПРОДУКТУ N 2", {"B", "8", "21", "4", "20", "10"});
  terminal.Keys("F8");
  user.Apparatus("R1", 0, {"50", "150", "300", "90"}, "20", "15");
  user.Apparatus("F1", 1, {"0", "40", "120", "0"}, "12", "9");
  user.Apparatus("F2", 2, {"0", "40", "120", "30"}, "12", "9");
  terminal.Keys("F2");
  user.Ok("ЗАПРОС ФАЙЛА", {"plant"});
  terminal.Keys("M-F9");
  user.Ok("ППР", {"plant"});
  user.Ok("НАРАБОТКА АППАРАТОВ", {"N"});
  terminal.Keys("M-x");
  ASSERT_TRUE(terminal.EndedWith(0)) << terminal.Screen();
  ExpectSampleAndReport(folder.Path());
}

}  // namespace
