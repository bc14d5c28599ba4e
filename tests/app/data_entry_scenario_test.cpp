// A planner describes the two-product plant of the sample from nothing,
// through the dialogs alone, saves it, and computes its repair schedule: the
// data file is the sample's and the report the calculations' fixture, byte
// for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../dialogs/plan_screen.h"
#include "../requests/scratch_folder.h"

namespace {

using tui::Key::AltF9, tui::Key::Enter, tui::Key::F2, tui::Key::F6, tui::Key::F7,
    tui::Key::F8;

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
  EXPECT_EQ(FileBytes("plant.dat"),
            FileBytes(std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/sample.dat"));
  EXPECT_EQ(FileBytes("plant.rez"),
            FileBytes(std::string(BATCHPLAN_FIXTURES) + "/schedule/worked_example.rez"));
  EXPECT_EQ(s.Plant.Apparatus[1].RunHours, 90);
}

}  // namespace
