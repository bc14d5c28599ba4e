// The apparatus dialog chain driven through the program: F8 runs the chain
// for apparatus 1 to ApparatusCount.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/plan_screen.h"

namespace {

using tui::Key::Enter, tui::Key::F8, tui::Key::Tab;

constexpr unsigned char kMark = 0x07;  // the mark of the chosen radio button

// Two products A and B and one apparatus "R0" whose stage fields hold 7, so
// that every store shows.
void SetPlant(PlantData& plant) {
  plant.ProductCount = 2;
  plant.ProductNames[1] = PadToWidth("A", kProductNameWidth);
  plant.ProductNames[2] = PadToWidth("B", kProductNameWidth);
  plant.ApparatusCount = 1;
  plant.ApparatusNames[1] = PadToWidth("R0", kApparatusNameWidth);
  ApparatusRecord& apparatus = plant.Apparatus[1];
  // As a stage choice 7 marks neither button, so a test on this plant has to pick a row before Ok
  // to get further than the name; as a mode it shows as the first button.
  apparatus.ParallelFlag = apparatus.ParallelMode = apparatus.StageUnits = 7;
  apparatus.BatchNumber = 7;
}

std::array<Real, 4> StageFields(const PlantData& plant, int i) {
  const ApparatusRecord& a = plant.Apparatus[i];
  return {a.ParallelFlag, a.ParallelMode, a.StageUnits, a.BatchNumber};
}

// Which radio row of a cluster at dialog row y shows the mark, -1 for none.
int MarkedRow(const PlanScreen& s, int y) {
  // The clusters looked at have two buttons. Their brackets start at column 3, which puts the mark
  // at column 4.
  for (int row = 0; row < 2; ++row) {
    if (s.Screen.CellAt(PlanScreen::At(4, y + row)).Char == kMark) return row;
  }
  return -1;
}

// What Note() sees of each dialog of apparatus 1, titled with `name` (10
// characters) as stored.
std::string StageSeen(const std::string& name) {
  return "АППАРАТ " + name + " | Номер аппарата по схеме";
}
// The hex escape ends at the Cyrillic letter after it, which is no hex digit; a label starting
// with a Latin a to f would be drawn into the escape.
std::string ModeSeen(const std::string& name) {
  // The label of the choice that has the focus, with its mark.
  return "АППАРАТ " + name + " | \x10Режим работы параллельных аппаратов";
}
std::string BatchSeen(const std::string& name) {
  return "АППАРАТ " + name + " | Число аппаратов на стадии";
}
std::string RepairSeen(const std::string& name) {
  return "АППАРАТ " + name + " | Расстояние между ТО (если нет, то 0) [ч]";
}
// The product is its stored name padded to 15 characters, so the unit follows the blanks and not
// the letter.
std::string WorkSeen(const std::string& name, const std::string& product) {
  return "АППАРАТ " + name + " | Время работы аппарата для пр.-" + product + "[ч]";
}
const std::string kNumberForm = "Нужно число, например 7.5 или 7,5";
// Callers pass the message with its quotation marks. The last part says what the box expects and
// defaults to the wording for text that is not a number.
std::string ErrorSeen(const std::string& message, const std::string& expected = kNumberForm) {
  return "ОШИБКА ВВОДА | Ошибка ввода переменной | " + message + " | " + expected;
}

// Titles read the stored name. Where R1 is typed, kOld in an expected dialog means that the name
// was not stored yet and kNew that it was. The padding to ten characters is part of the
// comparison.
const std::string kOld = "R0        ", kNew = "R1        ";
const std::string kZ = "Z         ";
const std::string kA = "A              ", kB = "B              ";

TEST(ApparatusChain, ThreeStageArrangements) {
  // The two rows are the radio buttons to choose: stage 1 means several apparatus, mode 0 with a
  // shift, mode 1 synchronously. A mode is stored as its row plus 1, so the synchronous case
  // expects 2. What an arrangement does not use is cleared from 7 to 0.
  const struct {
    const char* arrangement;
    int stageRow;
    int modeRow;  // -1: no mode dialog
    bool batch;
    std::vector<std::string> seen;
    std::array<Real, 4> fields;
  } cases[] = {
      {"one apparatus",
       0,
       -1,
       false,
       {StageSeen(kOld), RepairSeen(kNew), WorkSeen(kNew, kA), WorkSeen(kNew, kB), "desktop"},
       {0, 0, 0, 0}},
      {"synchronously",
       1,
       1,
       false,
       {StageSeen(kOld), ModeSeen(kNew), RepairSeen(kNew), WorkSeen(kNew, kA), WorkSeen(kNew, kB),
        "desktop"},
       {1, 2, 0, 0}},
      {"with a shift",
       1,
       0,
       true,
       {StageSeen(kOld), ModeSeen(kNew), BatchSeen(kNew), RepairSeen(kNew), WorkSeen(kNew, kA),
        WorkSeen(kNew, kB), "desktop"},
       {1, 1, 3, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arrangement);
    PlanScreen s;
    SetPlant(s.Plant);
    // The steps are queued and played by Run(), so the expectations on the plant come after it.
    // Note() goes before the answer to a dialog because it records whatever is open when its turn
    // comes.
    s.Screen.Press(F8);
    s.Note();
    s.Stage("R1", c.stageRow);
    if (c.modeRow >= 0) {
      s.Note();
      s.Mode(c.modeRow);
    }
    if (c.batch) {
      s.Note();
      s.Ok({"3", "2"});
    }
    s.Note();
    // The texts follow the order of the dialog's lines: service interval, repair period, repair
    // cycle, run hours. Four different numbers would show a swap.
    s.Ok({"50", "150", "300", "90"});
    s.Note();
    s.Ok({"20"});
    s.Note();
    s.Ok({"15"});
    s.Note();
    s.Run();
    EXPECT_EQ(s.Seen, c.seen);
    EXPECT_EQ(StageFields(s.Plant, 1), c.fields);
    const ApparatusRecord& a = s.Plant.Apparatus[1];
    EXPECT_EQ(s.Plant.ApparatusNames[1], kNew);
    EXPECT_EQ((std::array<Real, 4>{a.ServiceInterval, a.RepairPeriod, a.RepairCycle, a.RunHours}),
              (std::array<Real, 4>{50, 150, 300, 90}));
    EXPECT_EQ(a.WorkTime[1], 20);
    EXPECT_EQ(a.WorkTime[2], 15);
  }
}

TEST(ApparatusChain, EachDialogShowsItsTextsFilledFromThePlant) {
  PlanScreen s;
  SetPlant(s.Plant);
  ApparatusRecord& a = s.Plant.Apparatus[1];
  // The values are chosen for how they are shown: 0.6 selects the second stage button, 2.5 and 1.4
  // fill the batch lines as 3 and 1, and the 0.5 run hours give a negative exponent.
  a.ParallelFlag = 0.6;
  a.ParallelMode = 1;
  a.StageUnits = 2.5;
  a.BatchNumber = 1.4;
  a.ServiceInterval = 50;
  a.RepairPeriod = 150;
  a.RepairCycle = 300;
  a.RunHours = 0.5;
  a.WorkTime[1] = 12;
  s.Screen.Press(F8).Then([&] {
    // Stage dialog on (10, 3, 70, 20).
    EXPECT_EQ(s.Screen.CellAt(PlanScreen::At(59, 0)).Char, PlanScreen::kTopRight);
    // The two corners fix the size: 70 - 10 = 60 columns end at 59, and 20 - 3 = 17 rows end at
    // 16.
    EXPECT_EQ(s.Screen.CellAt(PlanScreen::At(0, 16)).Char, 0xC8);
    EXPECT_EQ(s.RowAt(3), "R0");
    EXPECT_EQ(s.LabelAt(6, 5, 30), "Наличие параллельных аппаратов");
    EXPECT_EQ(s.TextAt(3, 7, 26), "( ) Один аппарат на стадии");
    EXPECT_EQ(s.TextAt(7, 8, 29), "Несколько аппаратов на стадии");
    EXPECT_EQ(MarkedRow(s, 7), 1);  // RoundReal(0.6)
    EXPECT_NE(s.TextAt(15, 14, 10).find("Cancel"), std::string::npos);
    EXPECT_NE(s.TextAt(28, 14, 10).find("Ok"), std::string::npos);
  });
  // The empty name leaves R0 in place and -1 leaves the marked button as it is, so Ok takes what
  // the dialog was filled with.
  s.Stage("", -1);
  s.Screen.Then([&] {
    EXPECT_EQ(s.Screen.CellAt(PlanScreen::At(59, 0)).Char, PlanScreen::kTopRight);
    EXPECT_EQ(s.TextAt(7, 5, 28), "Аппараты работают со сдвигом");
    EXPECT_EQ(s.TextAt(7, 6, 27), "Аппараты работают синхронно");
    EXPECT_EQ(MarkedRow(s, 5), 0);
    EXPECT_NE(s.TextAt(28, 14, 10).find("Ok"), std::string::npos);
  });
  s.Screen.Press(Enter).Then([&] {
    EXPECT_EQ(s.Screen.CellAt(PlanScreen::At(59, 0)).Char, PlanScreen::kTopRight);
    EXPECT_EQ(s.LabelAt(2, 4, 26), "Номер партии через аппарат");
    // Whole numbers as RoundReal gives them.
    EXPECT_EQ(s.RowAt(3), "3");
    EXPECT_EQ(s.RowAt(5), "1");
    EXPECT_NE(s.TextAt(28, 14, 10).find("Ok"), std::string::npos);
  });
  s.Screen.Press(Enter).Then([&] {
    // Repair data on (10, 3, 69, 18).
    EXPECT_EQ(s.Screen.CellAt(PlanScreen::At(58, 0)).Char, PlanScreen::kTopRight);
    EXPECT_EQ(s.Screen.CellAt(PlanScreen::At(0, 14)).Char, 0xC8);
    const char* const labels[] = {"Расстояние между ТО (если нет, то 0) [ч]",
                                  "Межремонтный период [ч]", "Межремонтный цикл [ч]",
                                  "Предыдущая наработка [ч]"};
    // A number line is 17 characters wide: a sign place, blank for these positive numbers, one
    // digit, ten decimals and a two-digit exponent.
    const char* const filled[] = {" 5.0000000000E+01", " 1.5000000000E+02", " 3.0000000000E+02",
                                  " 5.0000000000E-01"};
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(s.RowAt(2 + 2 * k), labels[k]);
      EXPECT_EQ(s.TextAt(4, 3 + 2 * k, 17), filled[k]);
    }
    // The 0 between the tildes is the highlighted letter.
    const int zero = 3 + 34;
    EXPECT_EQ(s.TextAt(zero, 2, 1), "0");
    EXPECT_NE(s.Screen.ColorAt(PlanScreen::At(zero, 2)),
              s.Screen.ColorAt(PlanScreen::At(zero - 2, 2)));
    EXPECT_NE(s.TextAt(15, 12, 10).find("Cancel"), std::string::npos);
    EXPECT_NE(s.TextAt(28, 12, 10).find("Ok"), std::string::npos);
  });
  s.Screen.Press(Enter).Then([&] {
    // Working time on (10, 3, 69, 14), the product's name with its blanks.
    EXPECT_EQ(s.Screen.CellAt(PlanScreen::At(58, 0)).Char, PlanScreen::kTopRight);
    EXPECT_EQ(s.Screen.CellAt(PlanScreen::At(0, 10)).Char, 0xC8);
    EXPECT_EQ(s.LabelAt(2, 2, 48), "Время работы аппарата для пр.-A              [ч]");
    EXPECT_EQ(s.TextAt(4, 3, 17), " 1.2000000000E+01");
    EXPECT_NE(s.TextAt(15, 7, 10).find("Cancel"), std::string::npos);
    EXPECT_NE(s.TextAt(28, 7, 10).find("Ok"), std::string::npos);
  });
  // One Cancel for each product: leaving the working time of A opens that of B.
  s.Cancel();
  s.Cancel();
  s.Run();
  // Ok took the texts as shown.
  EXPECT_EQ(StageFields(s.Plant, 1), (std::array<Real, 4>{1, 1, 3, 1}));
}

TEST(ApparatusChain, RadioButtonsFromStoredFlags) {
  // The stage choice is RoundReal(ParallelFlag); a value other than 0 or 1
  // marks none, and Ok then ends the chain after storing the name.
  const struct {
    // For example 1.5 rounds to 2 and marks nothing, while 0.4 rounds to 0 and marks the first
    // button.
    Real flag;
    int marked;
  } flags[] = {{0, 0}, {1, 1}, {0.4, 0}, {1.5, -1}, {-1, -1}, {2, -1}};
  for (const auto& f : flags) {
    SCOPED_TRACE(f.flag);
    PlanScreen s;
    SetPlant(s.Plant);
    s.Plant.Apparatus[1].ParallelFlag = f.flag;
    s.Screen.Press(F8).Then([&] { EXPECT_EQ(MarkedRow(s, 7), f.marked); });
    if (f.marked >= 0) {
      s.Cancel();
      s.Run();
      continue;
    }
    s.Stage("R1", -1);
    s.Note();
    s.Run();
    EXPECT_EQ(s.Seen, std::vector<std::string>{"desktop"});
    EXPECT_EQ(s.Plant.ApparatusNames[1], kNew);
    // The flag keeps its stored value, 1.5 for instance, and the other three their 7: without a
    // choice Ok stores nothing but the name.
    EXPECT_EQ(StageFields(s.Plant, 1), (std::array<Real, 4>{f.flag, 7, 7, 7}));
  }
  // The mode: 2 marks the second button; 1, 0 and anything else the first.
  const struct {
    Real mode;
    int marked;
  } modes[] = {{0, 0}, {1, 0}, {2, 1}, {1.6, 1}, {7, 0}, {-3, 0}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m.mode);
    PlanScreen s;
    SetPlant(s.Plant);
    s.Plant.Apparatus[1].ParallelMode = m.mode;
    s.Screen.Press(F8);
    // The mode dialog follows the choice of several apparatus, hence row 1.
    s.Stage("", 1);
    s.Screen.Then([&] { EXPECT_EQ(MarkedRow(s, 5), m.marked); });
    s.Cancel();
    s.Run();
  }
}

TEST(ApparatusChain, BatchNumberMustLieWithinTheStage) {
  const struct {
    // The number must be at least 1 and at most the units. It need not be whole, and a comma
    // serves as the decimal sign, so 2,5 out of 3 is taken.
    std::string units, number;
    std::string message;  // empty when taken
    Real storedUnits, storedNumber;
    std::string expected = kNumberForm;  // what the error box says is expected
  } cases[] = {
      {"3", "3", "", 3, 3},
      {"3", "1", "", 3, 1},
      {"3", "2,5", "", 3, 2.5},
      // Refused, then cancelled: the stage as it was.
      {"3", "0", "\"Номер партии не совпадает\"", 7, 7, "Нужно число от 1 до 3"},
      {"3", "-1", "\"Номер партии не совпадает\"", 7, 7, "Нужно число от 1 до 3"},
      {"3", "4", "\"Номер партии не совпадает\"", 7, 7, "Нужно число от 1 до 3"},
      {"0", "1", "\"Номер партии не совпадает\"", 7, 7,
       "Аппаратов на стадии должно быть 1 и более"},
      {"3", "x", "\"Номер партии через аппарат\"", 7, 7},
      {"y", "1", "\"Число аппаратов на стадии\"", 7, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units + "/" + c.number);
    PlanScreen s;
    SetPlant(s.Plant);
    s.Plant.Apparatus[1].ParallelMode = 1;
    s.Screen.Press(F8);
    s.Stage("", 1);
    s.Mode(0);
    s.Ok({c.units, c.number});
    s.Note();
    // Enter closes the error box, and the dialog is back with the refused texts, not the stored
    // values, so they can be corrected.
    if (!c.message.empty()) {
      s.Screen.Press(Enter).Then([&] {
        EXPECT_EQ(s.RowAt(3), c.units);
        EXPECT_EQ(s.RowAt(5), c.number);
      });
      s.Note();
    }
    s.Cancel();
    s.Run();
    const std::vector<std::string> seen =
        c.message.empty()
            ? std::vector<std::string>{RepairSeen(kOld)}
            : std::vector<std::string>{ErrorSeen(c.message, c.expected), BatchSeen(kOld)};
    EXPECT_EQ(s.Seen, seen);
    // Flag and mode were stored by the two dialogs before and stay 1 even after a Cancel here.
    // Units and number are stored together or not at all: 3 with x leaves both at 7.
    EXPECT_EQ(StageFields(s.Plant, 1), (std::array<Real, 4>{1, 1, c.storedUnits, c.storedNumber}));
  }
}

TEST(ApparatusChain, CancelEndsTheChainOfThisApparatusOnlyAndUndoesNothing) {
  // Two apparatus; the first is walked with a shift and cancelled at one
  // dialog, the second's stage dialog then follows and is cancelled.
  const struct {
    int cancelAt;  // 0 stage, 1 mode, 2 batch, 3 repair data
    std::vector<std::string> seen;
    std::array<Real, 4> fields;
  } cases[] = {
      {0, {StageSeen(kOld), StageSeen(kZ), "desktop"}, {7, 7, 7, 7}},
      {1, {StageSeen(kOld), ModeSeen(kNew), StageSeen(kZ), "desktop"}, {1, 7, 7, 7}},
      {2,
       {StageSeen(kOld), ModeSeen(kNew), BatchSeen(kNew), StageSeen(kZ), "desktop"},
       {1, 1, 7, 7}},
      {3,
       {StageSeen(kOld), ModeSeen(kNew), BatchSeen(kNew), RepairSeen(kNew), StageSeen(kZ),
        "desktop"},
       {1, 1, 2, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cancelAt);
    PlanScreen s;
    SetPlant(s.Plant);
    s.Plant.ApparatusCount = 2;
    s.Plant.ApparatusNames[2] = kZ;
    s.Plant.Apparatus[1].RunHours = 5;
    s.Screen.Press(F8);
    // Dialogs before cancelAt are answered with Ok, the one at cancelAt is cancelled. For cancelAt
    // 2 that is Ok in stage and mode, then Cancel in the batch dialog, which leaves {1, 1, 7, 7}.
    for (int at = 0; at <= c.cancelAt; ++at) {
      s.Note();
      if (at == c.cancelAt) {
        // Change the name and click the second button first, so that Cancel has entries to throw
        // away.
        if (at == 0) s.Screen.Type("R1").Click(PlanScreen::At(4, 8));
        s.Cancel();
      } else if (at == 0) {
        s.Stage("R1", 1);
      } else if (at == 1) {
        s.Mode(0);
      } else {
        s.Ok({"2", "1"});
      }
    }
    s.Note();
    s.Cancel();
    s.Note();
    s.Run();
    EXPECT_EQ(s.Seen, c.seen);
    EXPECT_EQ(StageFields(s.Plant, 1), c.fields);
    EXPECT_EQ(s.Plant.ApparatusNames[1], c.cancelAt == 0 ? kOld : kNew);
    // No case confirms the repair data, so the run hours keep their 5.
    EXPECT_EQ(s.Plant.Apparatus[1].RunHours, 5);
  }
}

TEST(ApparatusChain, RepairDataFailingLineThenCancelKeepsTheOldData) {
  PlanScreen s;
  SetPlant(s.Plant);
  ApparatusRecord& a = s.Plant.Apparatus[1];
  a.RepairCycle = a.RunHours = 9;
  s.Screen.Press(F8);
  s.Stage("", 0);
  s.Ok({"50", "150", "3OO", "90"});
  s.Note();
  s.Screen.Press(Enter).Then([&] {
    EXPECT_EQ(s.RowAt(3), "50");
    EXPECT_EQ(s.RowAt(7), "3OO");
    EXPECT_EQ(s.RowAt(9), "90");
  });
  s.Note();
  s.Cancel();
  s.Note();
  s.Run();
  EXPECT_EQ(s.Seen, (std::vector<std::string>{ErrorSeen("\"Межремонтный цикл\""), RepairSeen(kOld),
                                              "desktop"}));
  EXPECT_EQ((std::array<Real, 4>{a.ServiceInterval, a.RepairPeriod, a.RepairCycle, a.RunHours}),
            (std::array<Real, 4>{0, 0, 9, 9}));
}

TEST(ApparatusChain, WorkTimeCancelGoesOnAndAFailureAsksAgain) {
  PlanScreen s;
  SetPlant(s.Plant);
  s.Plant.ProductCount = 3;
  s.Plant.ProductNames[3] = PadToWidth("C", kProductNameWidth);
  ApparatusRecord& a = s.Plant.Apparatus[1];
  a.WorkTime[1] = a.WorkTime[2] = a.WorkTime[3] = 4;
  s.Screen.Press(F8);
  s.Stage("", 0);
  s.Ok({"", "", "", ""});
  s.Note();
  // 99 is typed and then given up with Cancel, so product A keeps its 4.
  s.Screen.Type("99");
  s.Cancel();
  s.Note();
  // A blank inside makes the text no number. The error returns to the same product, and Cancel
  // there moves on to C.
  s.Ok({"1 5"});
  s.Note();
  s.Screen.Press(Enter).Then([&] { EXPECT_EQ(s.RowAt(3), "1 5"); });
  s.Note();
  s.Cancel();
  s.Note();
  s.Ok({"6"});
  s.Note();
  s.Run();
  const std::string kC = "C              ";
  EXPECT_EQ(s.Seen, (std::vector<std::string>{WorkSeen(kOld, kA), WorkSeen(kOld, kB),
                                              ErrorSeen("\"Время работы аппарата\""),
                                              WorkSeen(kOld, kB), WorkSeen(kOld, kC), "desktop"}));
  EXPECT_EQ(a.WorkTime[1], 4);
  EXPECT_EQ(a.WorkTime[2], 4);  // refused, then cancelled
  EXPECT_EQ(a.WorkTime[3], 6);
}

TEST(ApparatusChain, NoWorkTimeWithoutProductsAndNoDialogWithoutApparatus) {
  PlanScreen s;
  SetPlant(s.Plant);
  // Without products the chain ends after the repair data, whose fourth text is the 4 checked at
  // the end.
  s.Plant.ProductCount = 0;
  s.Screen.Press(F8);
  s.Stage("", 0);
  s.Ok({"1", "2", "3", "4"});
  s.Note();
  // The count is changed in a queued step, since a plain assignment would take effect before any
  // key is played.
  s.Screen.Then([&] { s.Plant.ApparatusCount = 0; }).Press(F8);
  s.Note().Press(Enter);
  s.Screen.Then([&] { s.Plant.ApparatusCount = -2; }).Press(F8);
  s.Note().Press(Enter);
  s.Note();
  s.Run();
  const std::string countsFirst =
      "ПОРЯДОК РАБОТЫ | Число аппаратов не задано | Сначала задайте общие сведения (F6) | или "
      "откройте файл данных (F3)";
  EXPECT_EQ(s.Seen, (std::vector<std::string>{"desktop", countsFirst, countsFirst, "desktop"}));
  EXPECT_EQ(s.Plant.Apparatus[1].RunHours, 4);
}

// Each dialog of an apparatus's chain says at the right of its first row
// which apparatus of how many it is for.
TEST(ApparatusChain, EachDialogSaysWhichApparatusOfHowMany) {
  PlanScreen s;
  SetPlant(s.Plant);
  s.Plant.ApparatusCount = 3;
  // The width is captured by value because the step runs after corner() has returned. The text
  // takes 6 columns from width - 8, which is 52 to 57 in a dialog 60 wide.
  const auto corner = [&](int dialogWidth) {
    s.Screen.Then([&, dialogWidth] { s.Seen.push_back(s.TextAt(dialogWidth - 8, 1, 6)); });
  };
  s.Screen.Press(F8);
  corner(60);
  s.Cancel();  // apparatus 1 of 3
  corner(60);
  s.Stage("", 1);
  corner(60);
  s.Mode(0);
  corner(60);
  s.Ok({"2", "1"});
  corner(59);
  s.Ok({});
  corner(59);
  // Two Cancels for the two products of apparatus 2; the one after them closes the stage dialog of
  // apparatus 3, whose corner is not recorded.
  s.Cancel();
  s.Cancel();
  s.Cancel();  // apparatus 3 of 3
  s.Run();
  EXPECT_EQ(s.Seen,
            (std::vector<std::string>{"1 из 3", "2 из 3", "2 из 3", "2 из 3", "2 из 3", "2 из 3"}));
}

}  // namespace
