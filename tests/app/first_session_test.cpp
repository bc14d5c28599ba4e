// A first session from an empty plant, as a new user goes: the commands
// that cannot run yet say what comes first, each dialog that makes the next
// step possible points to it on the status line, and every error box on the
// way names the problem and what is expected.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "plant/data_file.h"
#include "support/plan_screen.h"
#include "support/scratch_folder.h"

using namespace std::chrono_literals;
using tui::Key::AltF8, tui::Key::AltF9, tui::Key::Enter, tui::Key::F2, tui::Key::F6, tui::Key::F7,
    tui::Key::F8;

namespace {

// The status line's text after its keys, without blanks around it.
std::string StatusRight(const tui::HeadlessBackend& screen) {
  const std::string row = screen.RowText(24);
  const std::string lastKey = "Закрыть";
  std::string text = row.substr(row.rfind(lastKey) + lastKey.size());
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

const std::string kCountsFirst =
    " | Сначала задайте общие сведения (F6) | или откройте файл данных (F3)";
const std::string kNumber = " | Нужно число, например 7.5 или 7,5";

TEST(FirstSession, EveryKeyIsAnsweredAndEveryErrorNamesItsProblem) {
  ScratchFolder folder;
  PlanScreen s;
  const auto status = [&] {
    s.Screen.Then([&] { s.Seen.push_back("> " + StatusRight(s.Screen)); });
  };
  for (const tui::KeyCode key : {F7, F8, AltF8}) {
    s.Screen.Press(key);
    s.Note().Press(Enter);
  }
  s.Screen.Press(F6);
  s.Ok({"3", "2", "7,5"});
  status();
  s.Screen.Press(F7);
  s.Ok({"A", "1O"});  // a letter O for a zero
  s.Note().Press(Enter);
  s.Screen.Type("10");  // over the selected text
  s.Ok({"", "30", "5", "45", "5"});
  s.Ok({"B", "8", "21", "4", "20", "10"});
  status();
  s.Screen.Press(F8);
  s.Stage("R1", 0);
  s.Ok({"50", "150", "300", "90"});
  s.Ok({"20"});
  s.Ok({"15"});
  s.Stage("F1", 1);
  s.Mode(0);
  s.Ok({"2", "3"});  // batch 3 of 2
  s.Note().Press(Enter);
  s.Screen.Type("1").Press(Enter);
  s.Ok({"0", "40", "120", "0"});
  s.Ok({"12"});
  s.Ok({"9"});
  s.Stage("F2", 1);
  s.Mode(0);
  s.Ok({"2", "2"});
  s.Ok({"0", "40", "120", "30"});
  s.Ok({"12"});
  s.Ok({"9"});
  status();
  s.Screen.Press(F2).Type("nofolder/plant").Press(Enter);
  s.Note().Press(Enter);
  s.Screen.Press(F2).Type("plant").Press(Enter);
  s.Screen.Press(AltF9).Type("plant").Press(Enter).Type("Н").Press(Enter);
  s.Note().Press(Enter);
  s.Screen.Type("Т").Press(Enter);
  s.Note();
  status();
  s.Screen.Press(Enter);  // opens the report
  s.Run();

  EXPECT_EQ(s.Seen,
            (std::vector<std::string>{
                "ПОРЯДОК РАБОТЫ | Число продуктов не задано" + kCountsFirst,
                "ПОРЯДОК РАБОТЫ | Число аппаратов не задано" + kCountsFirst,
                "ПОРЯДОК РАБОТЫ | Число аппаратов не задано" + kCountsFirst,
                "> Далее: F7 - данные по продуктам",
                "ОШИБКА ВВОДА | Ошибка ввода переменной | \"Время цикла для продукта\"" + kNumber,
                "> Далее: F8 - данные по аппаратам",
                "ОШИБКА ВВОДА | Ошибка ввода переменной | \"Номер партии не совпадает\" | Нужно "
                "число от 1 до 2",
                "> Далее: Alt-F9 - расчет ППР, F2 - запись",
                "ОШИБКА ФАЙЛА | Ошибка записи файла | \"nofolder/plant.dat\" | нет такого файла "
                "или папки",
                "ОШИБКА ВВОДА | Ошибка ввода переменной | \"Символ неверный\" | Н - это да (Y) или "
                "нет? Введите Д или Т",
                "desktop",
                "> plant.rez записан: F4 - открыть",
            }));
  EXPECT_EQ(s.App.State().WindowCount, 1);
  EXPECT_EQ(s.Plant.DailyFund, 7.5);
  EXPECT_EQ(s.Plant.Products[1].Field(1), 10);
  EXPECT_EQ(s.Plant.Apparatus[2].BatchNumber, 1);
  EXPECT_EQ(s.Plant.Apparatus[1].RunHours, 90);  // Т: the hours from before
}

// The next step shows for five seconds, or until the next key.
TEST(FirstSession, TheNextStepGoesWithTimeOrTheNextKey) {
  const struct {
    const char* name;
    void (*after)(tui::HeadlessBackend&);
  } endings[] = {
      {"five seconds", [](tui::HeadlessBackend& screen) { screen.Wait(5100ms); }},
      {"a key", [](tui::HeadlessBackend& screen) { screen.Press(tui::Key::Down); }},
  };
  for (const auto& ending : endings) {
    SCOPED_TRACE(ending.name);
    PlanScreen s;
    s.Screen.Press(F6);
    s.Ok({"1", "", ""});
    s.Screen.Then([&] { EXPECT_EQ(StatusRight(s.Screen), "Далее: F8 - данные по аппаратам"); })
        .Wait(4000ms)
        .Then([&] { EXPECT_EQ(StatusRight(s.Screen), "Далее: F8 - данные по аппаратам"); });
    ending.after(s.Screen);
    s.Screen.Then([&] { EXPECT_EQ(StatusRight(s.Screen), "без имени *"); });
    s.Run();
  }
}

// After a calculation the status line names the file written; F4 or Enter
// opens it at once, and the view request then offers its kind first.
TEST(FirstSession, AfterACalculationTheFileWrittenOpensAtOnce) {
  const struct {
    const char* name;
    tui::KeyCode calculation;
    const char* answer;  // to the running-hours question, if asked
    tui::KeyCode open;
    const char* file;
  } cases[] = {
      {"repairs, Enter", AltF9, "Y", Enter, "plan.rez"},
      {"repairs, F4", AltF9, "Y", tui::Key::F4, "plan.rez"},
      {"calendar, F4", tui::Key::AltF5, "", tui::Key::F4, "plan.re"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    PlanScreen s;
    ASSERT_FALSE(
        ReadDataFile(s.Plant, std::string(BATCHPLAN_SOURCE_DIR) + "/examples/plant/sample.dat"));
    s.Screen.Press(c.calculation).Type("plan").Press(Enter);
    if (*c.answer != 0) s.Screen.Type(c.answer).Press(Enter);
    s.Screen.Then(
        [&] { EXPECT_EQ(StatusRight(s.Screen), std::string(c.file) + " записан: F4 - открыть"); });
    s.Screen.Press(c.open).Then([&] { EXPECT_EQ(s.App.State().WindowCount, 1); });
    // The request shows the name, and the type dialog the kind, of that file.
    s.Screen.Press(tui::Key::F4).Press(Enter).Press(Enter).Then([&] {
      EXPECT_EQ(s.App.State().WindowCount, 2);
    });
    s.Run();
  }
}

}  // namespace
