// A monkey in front of the real program on the headless screen: random
// keys, typed text (Latin, Cyrillic, digits), mouse events and resizes from
// fixed seeds, in a working folder of its own with the sample plant, its
// help and a harmless editor. After every event the invariants must hold:
// the application fills the screen, the cursor is on it, no view has a
// negative size; and the program ends only by quitting: nothing but a quit
// ends its run (the monkey's own quits on the way are counted, and the run
// goes on from there), nothing throws, the script is played to its end.
//
// BATCHPLAN_MONKEY_EVENTS sets the events of each seed, and
// BATCHPLAN_MONKEY_SEED_BASE is added to the seeds (tools/monkey).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "plant/plant_data.h"
#include "support/headless_backend.h"
#include "support/plan_screen.h"
#include "support/quit_script.h"
#include "support/scratch_folder.h"
#include "support/temporary_folder.h"
#include "tui/dialog.h"
#include "tui/keys.h"

namespace fs = std::filesystem;

namespace {

constexpr long kDefaultEventsPerSeed = 25000;  // four seeds: 10^5 events
// The data chains ask for every product and every apparatus in turn, Esc
// moving on to the next, with a few dialogs at most over each.
constexpr int kMostEscsToClose = 2 * (kMaxProducts + kMaxApparatus);

long FromEnvironment(const char* name, long otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::atol(value) : otherwise;
}

long EventsPerSeed() { return FromEnvironment("BATCHPLAN_MONKEY_EVENTS", kDefaultEventsPerSeed); }

// Whether the view and every view in it have no negative size.
bool NoNegativeSize(const tui::View& view) {
  if (view.Bounds().Width() < 0 || view.Bounds().Height() < 0) return false;
  if (const auto* group = dynamic_cast<const tui::Group*>(&view)) {
    for (const auto& child : group->Children())
      if (!NoNegativeSize(*child)) return false;
  }
  return true;
}

class Monkey {
 public:
  Monkey(unsigned seed, long events) : random_(seed), eventsLeft_(events) {}

  void Run() {
    Step();
    for (;;) {
      app_.Run();  // ended by a quit
      if (finished_) return;
      ++quits_;
    }
  }

  long Events() const { return events_; }
  long Quits() const { return quits_; }
  bool Done() const { return screen_.ScriptDone(); }

 private:
  // Checks the invariants after the last event, then scripts the next one
  // and itself after it, or the end.
  void Step() {
    CheckInvariants();
    if (eventsLeft_-- <= 0) {
      Finish();
      return;
    }
    ++events_;
    NextEvent();
    screen_.Then([this] { Step(); });
  }

  // The same end whatever the events left: the usual screen size, Esc until
  // no dialog or menu is open, then Alt-X ("Не сохранять" when the save
  // question comes). The run must end there, by that quit.
  void Finish() {
    finished_ = true;
    screen_.ResizeTo(tui::Application::kScreenSize);
    CloseWhatIsOpen(0);
  }

  void CloseWhatIsOpen(int escs) {
    screen_.Then([this, escs] {
      CheckInvariants();
      if (!SomethingOpen()) {
        PressQuit(screen_, app_);
        return;
      }
      ASSERT_LT(escs, kMostEscsToClose) << "Esc does not close what is open";
      screen_.Press(tui::Key::Esc);
      CloseWhatIsOpen(escs + 1);
    });
  }

  // Whether a dialog or the menu runs, where Alt-X does not quit.
  bool SomethingOpen() {
    if (app_.GetMenuBar() != nullptr && app_.GetMenuBar()->IsOpen()) return true;
    return std::ranges::any_of(app_.GetDesktop().Children(), [](const auto& view) {
      return dynamic_cast<const tui::Dialog*>(view.get()) != nullptr;
    });
  }

  void CheckInvariants() {
    const tui::Point size = screen_.Size();
    ASSERT_EQ(app_.Bounds(), (tui::Rect{0, 0, size.X, size.Y})) << "event " << events_;
    if (const auto cursor = screen_.Cursor()) {
      ASSERT_TRUE((tui::Rect{0, 0, size.X, size.Y}).Contains(*cursor)) << "event " << events_;
    }
    ASSERT_TRUE(NoNegativeSize(app_)) << "event " << events_;
  }

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  tui::Point AnyCell() {
    const tui::Point size = screen_.Size();
    return {Below(std::max(size.X, 1)), Below(std::max(size.Y, 1))};
  }

  void NextEvent() {
    static const std::vector<tui::KeyCode> keys = [] {
      using namespace tui::Key;
      std::vector<tui::KeyCode> all = {Esc,  Enter,    Tab,      ShiftTab, Backspace, Up,
                                       Down, Left,     Right,    Home,     End,       PgUp,
                                       PgDn, CtrlPgUp, CtrlPgDn, Ins,      Del,       AltX};
      for (int n = 1; n <= 10; ++n) {
        all.push_back(tui::FunctionKey(n));
        all.push_back(tui::AltFunctionKey(n));
      }
      for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (const auto alt = tui::AltKeyFor(letter)) all.push_back(*alt);
      return all;
    }();
    static const std::vector<std::string> characters = [] {
      std::vector<std::string> all;
      for (const char* set : {"abcxyzABCXYZ", "0123456789.-+E ", "$,"})
        for (const char* c = set; *c != '\0'; ++c) all.emplace_back(1, *c);
      for (const char* cyrillic : {"А", "б", "В", "ж", "Я", "ё", "№", "ъ"})
        all.emplace_back(cyrillic);
      return all;
    }();

    const int kind = Below(100);
    if (kind < 40) {
      screen_.Press(keys[static_cast<std::size_t>(Below(static_cast<int>(keys.size())))]);
    } else if (kind < 70) {
      std::string text;
      for (int n = 1 + Below(8); n > 0; --n)
        text += characters[static_cast<std::size_t>(Below(static_cast<int>(characters.size())))];
      screen_.Type(text);
    } else if (kind < 97) {
      const tui::Point at = AnyCell();
      switch (Below(6)) {
        case 0:
          screen_.MouseDown(at);
          break;
        case 1:
          screen_.MouseUp(at);
          break;
        case 2:
          screen_.DragTo(at);
          break;
        case 3:
          screen_.WheelUp(at);
          break;
        case 4:
          screen_.WheelDown(at);
          break;
        default:
          screen_.Click(at);
      }
    } else {
      // Sizes from far too small to large, the usual one most often.
      static const tui::Point sizes[] = {{80, 25}, {1, 1}, {20, 5}, {79, 24}, {132, 43}, {200, 80}};
      const tui::Point size =
          Below(2) == 0 ? sizes[Below(6)] : tui::Point{1 + Below(200), 1 + Below(80)};
      screen_.ResizeTo(size);
    }
  }

  std::mt19937 random_;
  long eventsLeft_;
  long events_ = 0;
  long quits_ = 0;
  bool finished_ = false;
  PlanScreen program_;
  tui::HeadlessBackend& screen_ = program_.Screen;
  PlanApp& app_ = program_.App;
};

class MonkeyTest : public testing::TestWithParam<unsigned> {};

TEST_P(MonkeyTest, InvariantsHoldAndOnlyQuittingEndsTheProgram) {
  ScratchFolder folder;
  const std::string examples = std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/";
  fs::copy_file(examples + "sample.dat", "sample.dat");
  fs::copy_file(examples + "read.me", "read.me");
  WriteBytes("edit.com", "#!/bin/sh\nexit 0\n");  // F4 starts it
  chmod("edit.com", 0755);

  const auto seed =
      static_cast<unsigned>(FromEnvironment("BATCHPLAN_MONKEY_SEED_BASE", 0)) + GetParam();
  Monkey monkey(seed, EventsPerSeed());
  monkey.Run();
  EXPECT_TRUE(monkey.Done());
  EXPECT_EQ(monkey.Events(), EventsPerSeed());
  std::cout << "seed " << seed << ": " << monkey.Events() << " events, " << monkey.Quits()
            << " quits on the way\n";
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, MonkeyTest, testing::Values(1u, 2u, 3u, 4u));

}  // namespace
