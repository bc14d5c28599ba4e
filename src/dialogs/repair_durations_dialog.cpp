// "ДЛИТЕЛЬНОСТЬ РЕМОНТОВ": one apparatus found by its name, then the hours
// its maintenance service, current repair and capital repair take (0: the
// event takes no time), none below 0.
#include <string>

#include "dialogs/data_dialog.h"
#include "dialogs/data_entry.h"
#include "dialogs/find_apparatus.h"
#include "dialogs/help_sections.h"
#include "text/cp866.h"

namespace {

void EditDurations(tui::Application& app, RepairDurations& durations,
                   const std::string& apparatusName) {
  // The label serves twice, as the caption and, in quotes between tildes, as the message for text
  // that does not convert. A row of 4 puts the label on row 4 and its input on row 5.
  const auto input = [](const char* label, int row, Real& hours) {
    return DialogInput{.Label = Cp866(label),
                       .LabelBounds = {2, row, 47, row + 1},
                       .Bounds = {3, row + 1, 47, row + 2},
                       .Binding = BindReal(hours, "~\"" + Cp866(label) + "\"~")};
  };
  // Reads the stored durations, not the typed text, so it has to run after the bindings have
  // converted the input. One test covers all three, with the same focus whichever is negative; 0
  // passes.
  const auto notNegative = [&durations](int focus) {
    return OkTest{
        focus, [&durations]() -> InputFailure {
          if (durations.Service < 0 || durations.CurrentRepair < 0 || durations.CapitalRepair < 0)
            return Cp866("~\"Длительность не меньше 0\"~");
          return std::nullopt;
        }};
  };
  std::string title = Cp866("ДЛИТЕЛЬНОСТЬ РЕМОНТОВ ") + apparatusName;
  // Stored names are padded with blanks, which would trail in the title. The fixed words in front
  // guarantee a character to stop at.
  title.erase(title.find_last_not_of(' ') + 1);
  RunDataDialog(app, {.Bounds = {10, 3, 60, 20},
                      .Title = title,
                      .Inputs = {input("ТО (техобслуживание) [ч]", 2, durations.Service),
                                 input("ТП (текущий ремонт) [ч]", 4, durations.CurrentRepair),
                                 input("КП (капитальный ремонт) [ч]", 6, durations.CapitalRepair)},
                      .ButtonRow = 14,
                      .TestsAfterOk = {notNegative(0)},
                      .Help = HelpSection::kRepairDurations});
}

}  // namespace

void EditRepairDurations(tui::Application& app, PlantData& plant, std::string& name) {
  // Set by the test inside the dialog and read after it, hence the capture by reference.
  int found = 0;
  const DialogDescription dialog = {
      .Bounds = {10, 3, 70, 20},
      .Title = Cp866("ДЛИТЕЛЬНОСТЬ РЕМОНТОВ"),
      .Inputs = {{.Label = Cp866("Введите название аппарата"),
                  .LabelBounds = {2, 2, 47, 3},
                  .Bounds = {3, 3, 47, 4},
                  .MaxLength = kApparatusNameWidth,
                  .Binding = BindText(name)}},
      .ButtonRow = 14,
      .TestsAfterOk = {{0,
                        [&]() -> InputFailure {
                          // The table holds names padded to full width, so the key is padded for
                          // the comparison while the name stays as typed.
                          found = FindApparatus(plant, PadToWidth(name, kApparatusNameWidth));
                          if (found != 0) return std::nullopt;
                          return Cp866("~\"Название аппарата неверное\"~");
                        }}},
      .Help = HelpSection::kRepairDurations};
  // A name that is not found makes the test return a problem, which keeps index 0 from being used
  // here.
  if (RunDataDialog(app, dialog)) {
    EditDurations(app, plant.Durations[found], plant.ApparatusNames[found]);
  }
}
