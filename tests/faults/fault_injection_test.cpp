// Every write of the program failed for real, one system call at a time,
// by the preloaded fault shim: a save, a save of a hard-linked file and both
// reports must each show the write error box, leave the old file byte for
// byte as it was, and leave nothing beside it (neither a temporary file nor
// a backup).
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/headless_backend.h"
#include "support/plan_screen.h"
#include "support/scratch_folder.h"
#include "support/temporary_folder.h"

using tui::Key::Enter, tui::Key::Esc;

namespace fs = std::filesystem;

namespace {

// The shim's controls, found in the process when it was preloaded.
struct Shim {
  Shim()
      : Inject(reinterpret_cast<void (*)(const char*, int)>(
            dlsym(RTLD_DEFAULT, "BatchplanInjectFault"))),
        Fired(reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "BatchplanFaultsFired"))) {}
  bool Loaded() const { return Inject != nullptr && Fired != nullptr; }
  void (*Inject)(const char*, int);
  int (*Fired)();
};

enum class Operation { Save, HardLinkedSave, RepairReport, CalendarReport };

struct FaultCase {
  Operation What;
  const char* Call;
  int Nth;  // which of the matching calls fails
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.Call << " #" << c.Nth; }

// A test name such as "HardLinkedSave_write2".
std::string Describe(const testing::TestParamInfo<FaultCase>& info) {
  const char* names[] = {"Save", "HardLinkedSave", "RepairReport", "CalendarReport"};
  return std::string(names[static_cast<int>(info.param.What)]) + "_" + info.param.Call +
         std::to_string(info.param.Nth);
}

// The target's name and the key of the operation.
const char* TargetOf(Operation what) {
  switch (what) {
    case Operation::RepairReport:
      return "plan.rez";
    case Operation::CalendarReport:
      return "plan.re";
    default:
      return "plan.dat";
  }
}

class FaultInjection : public testing::TestWithParam<FaultCase> {};

TEST_P(FaultInjection, KeepsTheOldFileAndShowsTheBox) {
  const Shim shim;
  ASSERT_TRUE(shim.Loaded()) << "run with the fault shim preloaded (ctest does)";
  const FaultCase& c = GetParam();
  ScratchFolder folder;
  fs::copy_file(std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/sample.dat", "sample.dat");
  const std::string target = TargetOf(c.What);
  const std::string old = "the old text\r\n";
  WriteBytes(target, old);
  std::set<std::string> entries = {"sample.dat", target};
  if (c.What == Operation::HardLinkedSave) {
    fs::create_hard_link(target, "other.dat");
    entries.insert("other.dat");
  }

  PlanScreen program;
  tui::HeadlessBackend& screen = program.Screen;
  const int firedBefore = shim.Fired();
  const tui::KeyCode key = c.What == Operation::RepairReport     ? tui::Key::AltF9
                           : c.What == Operation::CalendarReport ? tui::Key::AltF5
                                                                 : tui::Key::F2;
  screen.Press(tui::Key::F3)
      .Type("sample")
      .Press(Enter)
      .Press(key)
      .Type("plan")
      .Then([&] { shim.Inject(c.Call, c.Nth); })
      .Press(Enter);
  // Another existing data file is replaced only when the user says so.
  if (key == tui::Key::F2) screen.Type("З");
  screen
      .Then([&] {
        shim.Inject("", 0);
        EXPECT_TRUE(program.Shows("ОШИБКА ФАЙЛА"));
        EXPECT_TRUE(program.Shows("Ошибка записи файла"));
        EXPECT_TRUE(program.Shows(target));
        // and the system's reason of the injected failure
        EXPECT_TRUE(program.Shows("нет места на диске") || program.Shows("ошибка ввода-вывода") ||
                    program.Shows("нет доступа"));
      })
      .Press(Enter);
  if (c.What == Operation::RepairReport) screen.Press(Esc);  // the running-hours question
  program.Run();
  EXPECT_EQ(shim.Fired(), firedBefore + 1);
  EXPECT_EQ(ReadBytes(target), old);
  if (c.What == Operation::HardLinkedSave) {
    EXPECT_EQ(ReadBytes("other.dat"), old);
  }
  std::set<std::string> now;
  for (const auto& entry : fs::directory_iterator(".")) now.insert(entry.path().filename());
  EXPECT_EQ(now, entries);
}

std::vector<FaultCase> Cases() {
  std::vector<FaultCase> cases;
  for (const Operation what : {Operation::Save, Operation::RepairReport, Operation::CalendarReport})
    for (const char* call : {"create", "write", "fsync", "fchmod", "close", "rename"})
      cases.push_back({what, call, 1});
  // Written in place: the backup copy is the first file written and renamed,
  // the note that leads to it the second, the target itself the third.
  for (const int nth : {1, 2})
    for (const char* call : {"create", "rename"})
      cases.push_back({Operation::HardLinkedSave, call, nth});
  for (const int nth : {1, 2, 3})
    for (const char* call : {"write", "fsync", "close"})
      cases.push_back({Operation::HardLinkedSave, call, nth});
  cases.push_back({Operation::HardLinkedSave, "fchmod", 1});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryWrite, FaultInjection, testing::ValuesIn(Cases()), Describe);

}  // namespace
