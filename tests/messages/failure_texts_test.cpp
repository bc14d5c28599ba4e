// The wording of every failure the core reports, byte for byte as the error
// box shows it.
#include "messages/failure_texts.h"

#include <gtest/gtest.h>

#include <iterator>

#include "text/cp866.h"

namespace {

// The second line quotes a file name between the tildes, puts a product or apparatus name after a
// fixed label, and is the label alone where the failure has no item. Blanks around a name stay, as
// in " E 2".
TEST(FailureTexts, EveryKindInTheProgramsWords) {
  const struct {
    FaultKind Kind;
    const char* Item;
    const char* Line1;
    const char* Line2;
  } cases[] = {
      {FaultKind::OpenFile, "plan.rez", "Ошибка открытия файла", "~\"plan.rez\"~"},
      {FaultKind::WriteFile, "нет/plan.dat", "Ошибка записи файла", "~\"нет/plan.dat\"~"},
      {FaultKind::FileNotFound, "a b", "Файл не найден", "~\"a b\"~"},
      {FaultKind::DataFileHeading, "", "Ошибка считывания", "~\"Число апп, прод, сут.фонд\"~"},
      {FaultKind::DataFileProduct, "Аспирин ", "Ошибка считывания", "~\"Продукт\"~Аспирин "},
      {FaultKind::DataFileApparatus, " E 2", "Ошибка считывания", "~\"Аппарат\"~ E 2"},
      {FaultKind::ZeroBatchSize, "P1", "Ошибка! Размер партии=0", "~\"Продукт\"~P1"},
      {FaultKind::TooManyBatches, "P2", "Ошибка! Партий больше 32767", "~\"Продукт\"~P2"},
      {FaultKind::ZeroDailyFund, "", "Ошибка! Суточный фонд=0", "~\"Суточный фонд\"~"},
      {FaultKind::ZeroRepairPeriod, "A3", "Ошибка! Меж.рем. период=0", "~\"Аппарат\"~A3"},
      {FaultKind::ZeroRepairCycle, "A3", "Ошибка! Меж.рем. цикл=0", "~\"Аппарат\"~A3"},
      {FaultKind::CycleNotMultipleOfPeriod, "A3", "Ошибка! Рем.цикл не кратен периоду",
       "~\"Аппарат\"~A3"},
      {FaultKind::ZeroStageUnits, "A3", "Ошибка! Число ап. на стадии=0", "~\"Аппарат\"~A3"},
      {FaultKind::NoProducts, "", "Ошибка! Число продуктов=0", "~\"Общие сведения\"~"},
  };
  // NoProducts has to remain the last kind, since its value plus one is taken as the number of
  // kinds: 13 + 1 for the 14 rows.
  static_assert(std::size(cases) == static_cast<std::size_t>(FaultKind::NoProducts) + 1,
                "a case for every kind of failure");
  for (const auto& c : cases) {
    // The table is UTF-8 and the core works in code page 866, so the item is converted on the way
    // in and the texts on the way out, which also keeps a failed comparison readable.
    const ErrorTexts texts = FailureTexts({c.Kind, Cp866(c.Item)});
    EXPECT_EQ(Cp866ToUtf8(texts.Line1), c.Line1) << c.Line1;
    // Both checks print the first line, because the loop goes on after a failure and the row must
    // be recognizable.
    EXPECT_EQ(Cp866ToUtf8(texts.Line2), c.Line2) << c.Line1;
  }
}

}  // namespace
