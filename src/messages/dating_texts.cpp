/*
 * Builds the box lines for a plan file that does not read and for a calendar that cannot date the
 * plan; problem.What is joined unconverted, so it must already be in code page 866.
 */
#include "messages/dating_texts.h"

#include <string>

#include "text/cp866.h"

ErrorTexts CompanionTexts(const CompanionProblem& problem) {
  std::string where = Cp866("Ошибка в файле плана");
  // A Line of 0 or less leaves the place out.
  if (problem.Line > 0) where += Cp866(", строка ") + std::to_string(problem.Line);
  return {where, "~" + problem.What + "~"};
}

ErrorTexts DatingTexts(DatingProblem problem) {
  const std::string title = Cp866("Даты плана невозможны");
  switch (problem) {
    case DatingProblem::FundNotPositive:
      return {title, Cp866("~Суточный фонд не больше 0~")};
    case DatingProblem::FundAboveDay:
      return {title, Cp866("~Суточный фонд больше 24 ч~")};
    case DatingProblem::NoWorkingWeekday:
      return {title, Cp866("~Нет рабочих дней недели~")};
  }
  return {};
}
