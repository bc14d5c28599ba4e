// kill -9 at random moments of a loop of saves, and of a loop of reports,
// renamed into place or, for a hard-linked file, written over in place: the
// file under the name is always a whole text, the old or the new one, or the
// next load puts the old text back; what the killed process left beside it
// goes at the next load or write there.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "calendar/calendar_plan.h"
#include "files/unfinished_write.h"
#include "plant/data_file.h"
#include "support/temporary_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTrials = 150;
constexpr unsigned kSeed = 20240612;

struct Outcomes {
  int First = 0, Second = 0, Restored = 0, LeftBehind = 0;
};

// Runs `write(plant)` for the two plants by turns in a child process until
// it is killed, `kTrials` times; the file `name` must hold one of the two
// texts every time, at once or after the restore of the next load. With
// `linked` the file has a second name, so it is written over in place.
Outcomes KillLoop(const TemporaryFolder& folder, const std::string& name, bool linked,
                  const std::function<void(const PlantData&)>& write) {
  PlantData plants[2];
  EXPECT_EQ(
      ReadDataFile(plants[0], std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/sample.dat"),
      std::nullopt);
  plants[1] = plants[0];
  plants[1].DailyFund += 1;
  std::string texts[2];
  for (int k = 1; k >= 0; --k) {
    write(plants[k]);
    texts[k] = ReadBytes(name);
  }
  EXPECT_NE(texts[0], texts[1]);
  std::set<std::string> entries = {fs::path(name).filename()};
  if (linked) {
    fs::create_hard_link(name, name + ".link");
    entries.insert(fs::path(name + ".link").filename());
  }

  std::mt19937 random(kSeed);
  std::uniform_int_distribution<int> delay(0, 40000);
  Outcomes outcomes;
  for (int trial = 0; trial < kTrials; ++trial) {
    const pid_t child = fork();
    if (child == 0) {
      for (int k = 0;; k ^= 1) write(plants[k]);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const std::string before = ReadBytes(name);
    if (folder.Entries() != entries) ++outcomes.LeftBehind;
    const UnfinishedWriteCheck check = RestoreUnfinishedWrite(name);
    const std::string text = ReadBytes(name);
    if (check.Found == UnfinishedWrite::Restored) {
      ++outcomes.Restored;
    } else if (text == texts[0]) {
      ++outcomes.First;
    } else if (text == texts[1]) {
      ++outcomes.Second;
    } else {
      ADD_FAILURE() << "trial " << trial << ": a text of " << before.size() << " bytes";
    }
    if (text != texts[0] && text != texts[1])
      ADD_FAILURE() << "trial " << trial << ": after the restore a text of " << text.size()
                    << " bytes";
  }
  write(plants[0]);  // the next write clears what the killed processes left
  EXPECT_EQ(folder.Entries(), entries) << testing::PrintToString(folder.Entries());
  if (linked) {
    EXPECT_EQ(fs::hard_link_count(name), 2u);
  }
  return outcomes;
}

void Report(const char* what, const Outcomes& outcomes) {
  std::cout << what << ": " << kTrials << " kills, " << outcomes.First << " + " << outcomes.Second
            << " whole texts, " << outcomes.Restored << " old texts put back by the next load, "
            << "files left beside by " << outcomes.LeftBehind << " (gone at the next write)\n";
}

struct Loop {
  const char* What;
  const char* Name;
  bool Linked;
  bool Report;  // a calendar plan, else a data file save
};

void PrintTo(const Loop& loop, std::ostream* out) { *out << loop.What; }

class KillDuringWrites : public testing::TestWithParam<Loop> {};

TEST_P(KillDuringWrites, LeaveAWholeTextEveryTime) {
  const Loop& loop = GetParam();
  TemporaryFolder folder;
  const std::string name = folder.File(loop.Name);
  const Outcomes outcomes = KillLoop(folder, name, loop.Linked, [&](const PlantData& plant) {
    ASSERT_EQ(loop.Report ? CalendarPlan(plant, name) : WriteDataFile(plant, name), std::nullopt);
  });
  Report(loop.What, outcomes);
  EXPECT_EQ(outcomes.First + outcomes.Second + outcomes.Restored, kTrials);
  if (!loop.Linked) {
    EXPECT_EQ(outcomes.Restored, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Loops, KillDuringWrites,
                         testing::Values(Loop{"saves", "plan.dat", false, false},
                                         Loop{"reports", "plan.re", false, true},
                                         Loop{"saves in place", "plan.dat", true, false},
                                         Loop{"reports in place", "plan.re", true, true}),
                         [](const testing::TestParamInfo<Loop>& loop) {
                           return std::string(loop.param.Report ? "Report" : "Save") +
                                  (loop.param.Linked ? "InPlace" : "Renamed");
                         });

}  // namespace
