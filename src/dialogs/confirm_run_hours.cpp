#include "dialogs/confirm_run_hours.h"

#include <optional>

#include "dialogs/data_dialog.h"
#include "dialogs/help_sections.h"
#include "text/cp866.h"

namespace {

enum class Answer { Yes, No, Unclear, Wrong };

// Y and Д mean yes, N and Т (the letter on the N key of a Russian layout)
// mean no, in either case. Н is both "нет" and the letter on the Y key: it
// is asked again rather than guessed.
Answer AnswerOf(const std::string& typed) {
  if (typed == "Y" || typed == "y" || typed == Cp866("Д") || typed == Cp866("д"))
    return Answer::Yes;
  if (typed == "N" || typed == "n" || typed == Cp866("Т") || typed == Cp866("т")) return Answer::No;
  if (typed == Cp866("Н") || typed == Cp866("н")) return Answer::Unclear;
  return Answer::Wrong;
}

}  // namespace

void ConfirmRunHours(tui::Application& app, PlantData& plant, const SavedRunHours& saved,
                     std::string& runHoursAnswer) {
  const DialogDescription dialog = {
      .Bounds = {10, 3, 70, 20},
      .Title = Cp866("НАРАБОТКА АППАРАТОВ "),
      .Inputs = {{.Label = Cp866("Изменять значения нараб. апп. для файла данных ~(Y/N)~ "),
                  .LabelBounds = {2, 2, 55, 3},
                  .Bounds = {3, 3, 47, 4},
                  .MaxLength = 1,
                  .Binding = BindText(runHoursAnswer)}},
      .ButtonRow = 14,
      .TestsAfterOk =
          {{0,
            [&runHoursAnswer]() -> InputFailure {
              const std::string wrong = Cp866("~\"Символ неверный\"~");
              switch (AnswerOf(runHoursAnswer)) {
                case Answer::Yes:
                case Answer::No:
                  return std::nullopt;
                case Answer::Unclear:
                  return InputProblem{wrong, Cp866("Н - это да (Y) или нет? Введите Д или Т")};
                case Answer::Wrong:
                  break;
              }
              return InputProblem{wrong, Cp866("Нужно Y или Д (да), N или Т (нет)")};
            }}},
      .Notes = {{{2, 5, 55, 6}, Cp866("Да: ~Y~ или ~Д~, нет: ~N~ или ~Т~")}},
      .Help = HelpSection::kRepairSchedule};
  const bool answered = RunDataDialog(app, dialog);
  if (answered && AnswerOf(runHoursAnswer) == Answer::No) RestoreRunHours(plant, saved);
}
