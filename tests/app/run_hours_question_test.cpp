// The running-hours question after the repair calculation of the sample
// plant (R1 90, F1 0, F2 30 hours before; 30, 78, 99 after, R1 through a
// capital repair).
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "plan_app_fixture.h"
#include "plant/data_file.h"
#include "text/cp866.h"

using tui::Key::Enter, tui::Key::Esc;

namespace {

// Runs the repair calculation on the sample plant and checks what each answer, refusal or cancel
// does to the running hours of three apparatus. SetUp loads the plant straight from the file,
// without the open dialog; a test then queues Alt-F9, a report name and its answers, and after the
// run compares the hours with kBefore or kAfter. The look of the question is checked on the way,
// in Then callbacks.
class RunHoursQuestionTest : public PlanAppTest {
 protected:
  void SetUp() override {
    CopyIn("examples/plant/sample.dat", "sample.dat");
    ASSERT_FALSE(ReadDataFile(app_.State().Plant, "sample.dat"));
  }
  std::array<Real, 3> RunHours() {
    const PlantData& plant = app_.State().Plant;
    // Apparatus are numbered from 1, so R1, F1 and F2 are elements 1 to 3.
    return {plant.Apparatus[1].RunHours, plant.Apparatus[2].RunHours, plant.Apparatus[3].RunHours};
  }
  // The question's input line shows `answer`.
  void ExpectAnswerShown(const std::string& answer) {
    // This title ends in a space of its own; with the one TitleIs adds, two spaces must follow the
    // word.
    EXPECT_TRUE(TitleIs("НАРАБОТКА АППАРАТОВ "));
    EXPECT_EQ(ScreenText(screen_, {13, kPromptRow}, 53),
              "Изменять значения нараб. апп. для файла данных (Y/N) ");
    // Two cells are read, the letter and a blank after it. An empty field is therefore passed as "
    // ", which makes two blanks.
    EXPECT_EQ(ScreenText(screen_, {14, kNameRow}, 2), answer + " ");
    EXPECT_EQ(ScreenText(screen_, {13, kNameRow + 2}, 25), "Да: Y или Д, нет: N или Т");
  }
};

constexpr std::array<Real, 3> kBefore = {90, 0, 30};
constexpr std::array<Real, 3> kAfter = {30, 78, 99};

TEST_F(RunHoursQuestionTest, YKeepsAndNPutsBack) {
  const struct {
    const char* answer;
    std::array<Real, 3> runHours;
  } answers[] = {{"Y", kAfter},  {"y", kAfter},  {"Д", kAfter},  {"д", kAfter},
                 {"N", kBefore}, {"n", kBefore}, {"Т", kBefore}, {"т", kBefore}};
  for (const auto& a : answers) {
    SCOPED_TRACE(a.answer);
    // A fresh application with a freshly read plant for each answer, so that an earlier "Y" cannot
    // change the hours the next calculation starts from.
    PlanApp app(screen_);
    ASSERT_FALSE(ReadDataFile(app.State().Plant, "sample.dat"));
    screen_.Press(tui::Key::AltF9).Type("r").Press(Enter).Type(a.answer).Press(Enter);
    PressQuit(screen_, app);
    app.Run();
    const auto& apparatus = app.State().Plant.Apparatus;
    EXPECT_EQ(
        (std::array<Real, 3>{apparatus[1].RunHours, apparatus[2].RunHours, apparatus[3].RunHours}),
        a.runHours);
    // The answer is kept as typed, upper or lower case and Latin or Cyrillic, in CP866.
    EXPECT_EQ(app.State().RunHoursAnswer, Cp866(a.answer));
  }
}

TEST_F(RunHoursQuestionTest, OtherAnswersAreAskedAgainShowingWhatWasTyped) {
  const std::string refusedLine = "\"Символ неверный\"";
  // Makes the callback for one refusal. The text is captured by value, since the parameter is gone
  // by the time the script plays; refusedLine lives as long as the test and may be captured by
  // reference.
  const auto expectRefused = [&](const std::string& expected) {
    return [&, expected] {
      EXPECT_TRUE(TitleIs("ОШИБКА ВВОДА"));
      EXPECT_EQ(ScreenText(screen_, {13, kPromptRow + 1}, 17), refusedLine);
      EXPECT_TRUE(ScreenText(screen_, {13, kPromptRow + 2}, 46).starts_with(expected));
    };
  };
  const std::string answers = "Нужно Y или Д (да), N или Т (нет)";
  // Enter comes in pairs here: one confirms the answer, the next closes the error box and returns
  // to the question. Only the last answer, "n", is accepted.
  screen_.Press(tui::Key::AltF9)
      .Type("r")
      .Press(Enter)
      .Then([&] { ExpectAnswerShown(" "); })  // empty at the start
      .Press(Enter)
      .Then(expectRefused(answers))
      .Press(Enter)
      .Type("Н")  // "нет", or the letter on the Y key: not guessed
      .Press(Enter)
      .Then(expectRefused("Н - это да (Y) или нет? Введите Д или Т"))
      .Press(Enter)
      .Then([&] { ExpectAnswerShown("Н"); })
      .Type("1")
      .Press(Enter)
      .Then(expectRefused(answers))
      .Press(Enter)
      .Type(" ")
      .Press(Enter)
      .Then(expectRefused(answers))
      .Press(Enter)
      .Type("n")
      .Press(Enter);
  RunToQuit();
  EXPECT_EQ(RunHours(), kBefore);
}

// The typed N was never confirmed, so Esc neither puts the hours back nor stores the letter.
TEST_F(RunHoursQuestionTest, CancelKeepsTheNewHoursAndTheLastAnswer) {
  screen_.Press(tui::Key::AltF9).Type("r").Press(Enter).Type("N").Press(Esc);
  RunToQuit();
  EXPECT_EQ(RunHours(), kAfter);
  EXPECT_EQ(app_.State().RunHoursAnswer, "");
}

TEST_F(RunHoursQuestionTest, TheNextCalculationShowsTheAnswerConfirmedBefore) {
  // The second calculation types no name and takes the one offered. The first N returned the hours
  // to 90, 0, 30, so the second starts from them too and its N ends there again.
  screen_.Press(tui::Key::AltF9)
      .Type("r")
      .Press(Enter)
      .Type("N")
      .Press(Enter)
      .Press(tui::Key::AltF9)
      .Press(Enter)
      .Then([&] { ExpectAnswerShown("N"); })
      .Press(Enter);  // N again: back to the hours before this calculation
  RunToQuit();
  EXPECT_EQ(RunHours(), kBefore);
}

}  // namespace
