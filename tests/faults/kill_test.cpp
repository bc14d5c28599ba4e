// kill -9 at random moments of a loop of saves, and of a loop of reports:
// the file under the name is always a whole text, the old or the new one,
// and what the killed process left beside it goes at the next write there.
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
#include "plant/data_file.h"
#include "support/temporary_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTrials = 150;
constexpr unsigned kSeed = 20240612;

struct Outcomes {
  int First = 0, Second = 0, LeftBehind = 0;
};

// Runs `write(plant)` for the two plants by turns in a child process until
// it is killed, `kTrials` times; the file `name` must hold one of the two
// texts every time.
Outcomes KillLoop(const TemporaryFolder& folder, const std::string& name,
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
    const std::string text = ReadBytes(name);
    if (text == texts[0]) {
      ++outcomes.First;
    } else if (text == texts[1]) {
      ++outcomes.Second;
    } else {
      ADD_FAILURE() << "trial " << trial << ": a text of " << text.size() << " bytes";
    }
    if (folder.Entries().size() > 1) ++outcomes.LeftBehind;
  }
  write(plants[0]);  // the next write clears what the killed processes left
  EXPECT_EQ(folder.Entries(), std::set<std::string>{fs::path(name).filename()});
  return outcomes;
}

void Report(const char* what, const Outcomes& outcomes) {
  std::cout << what << ": " << kTrials << " kills, " << outcomes.First << " + " << outcomes.Second
            << " whole texts, a temporary file left by " << outcomes.LeftBehind
            << " (removed by the next write)\n";
}

TEST(KillDuringWrites, ASaveLoopLeavesAWholeFileEveryTime) {
  TemporaryFolder folder;
  const std::string name = folder.File("plan.dat");
  const Outcomes outcomes = KillLoop(folder, name, [&](const PlantData& plant) {
    ASSERT_EQ(WriteDataFile(plant, name), std::nullopt);
  });
  Report("saves", outcomes);
  EXPECT_EQ(outcomes.First + outcomes.Second, kTrials);
}

TEST(KillDuringWrites, AReportLoopLeavesAWholeReportEveryTime) {
  TemporaryFolder folder;
  const std::string name = folder.File("plan.re");
  const Outcomes outcomes = KillLoop(folder, name, [&](const PlantData& plant) {
    ASSERT_EQ(CalendarPlan(plant, name), std::nullopt);
  });
  Report("reports", outcomes);
  EXPECT_EQ(outcomes.First + outcomes.Second, kTrials);
}

}  // namespace
