/*
 * Each function words one question, runs it through AskQuestion and turns the command it ended
 * with into its own answer. Ok stands for the first button, and whatever is not matched by name
 * counts as Cancel or false, so leaving a question never saves, replaces or reloads anything. The
 * notice of an unfinished write has only an Ok button and gives no answer.
 */
#include "questions/unsaved_questions.h"

#include <string>

#include "dialogs/help_sections.h"
#include "questions/question_box.h"
#include "text/cp866.h"

namespace {

// These commands must differ from each other and from Ok and Cancel, since the answer is told from
// the command alone.
constexpr tui::Command kDontSave = 121;
constexpr tui::Command kOtherName = 122;

QuestionButton CancelButton() { return {"Cancel", tui::Cmd::Cancel, 10}; }

}  // namespace

SaveChoice AskToSaveChanges(tui::Application& app, std::string_view currentName) {
  std::vector<std::string> lines;
  if (currentName.empty()) {
    lines = {Cp866("Сохранить изменения?")};
  } else {
    // The name has a line of its own, so a long one loses its beginning and keeps the question
    // mark.
    lines = {Cp866("Сохранить изменения в файле"), std::string(currentName) + "?"};
  }
  const tui::Command answer = AskQuestion(app, Cp866("ДАННЫЕ НЕ СОХРАНЕНЫ"), lines,
                                          {{Cp866("~С~охранить"), tui::Cmd::Ok, 13},
                                           {Cp866("~Н~е сохранять"), kDontSave, 16},
                                           CancelButton()},
                                          {.Help = HelpSection::kUnsavedChanges});
  if (answer == tui::Cmd::Ok) return SaveChoice::Save;
  // Cancel is the fallback, so that only the button itself can give DontSave and lose the changes.
  return answer == kDontSave ? SaveChoice::DontSave : SaveChoice::Cancel;
}

bool AskToReplace(tui::Application& app, std::string_view fullName) {
  // The name ends its line: when the whole is longer than the 55 columns of text, "Файл " is cut
  // first and the file name stays readable.
  return AskQuestion(app, Cp866("ЗАПИСЬ ФАЙЛА"),
                     {Cp866("Файл ") + std::string(fullName), Cp866("существует. Заменить?")},
                     {{Cp866("~З~аменить"), tui::Cmd::Ok, 12}, CancelButton()},
                     {.Help = HelpSection::kUnsavedChanges}) == tui::Cmd::Ok;
}

ChangedFileChoice AskAboutChangedFile(tui::Application& app, std::string_view fullName) {
  const tui::Command answer =
      AskQuestion(app, Cp866("ФАЙЛ ИЗМЕНЕН"),
                  {Cp866("Файл ") + std::string(fullName),
                   Cp866("изменён другой программой после загрузки."), Cp866("Заменить его?")},
                  {{Cp866("~З~аменить"), tui::Cmd::Ok, 12},
                   {Cp866("~Д~ругое имя"), kOtherName, 15},
                   CancelButton()},
                  {.Help = HelpSection::kUnsavedChanges});
  if (answer == tui::Cmd::Ok) return ChangedFileChoice::Replace;
  // As with unsaved changes, any command other than the two named leaves the file alone.
  return answer == kOtherName ? ChangedFileChoice::OtherName : ChangedFileChoice::Cancel;
}

bool AskToReload(tui::Application& app, std::string_view fullName, bool losesChanges) {
  std::vector<std::string> lines = {Cp866("Файл изменён редактором. Загрузить заново?"),
                                    std::string(fullName)};
  // The warning becomes the third line, row 4, and the buttons stay at row 6.
  if (losesChanges) lines.push_back(Cp866("Несохранённые изменения будут потеряны."));
  return AskQuestion(app, Cp866("ФАЙЛ ИЗМЕНЕН"), lines,
                     {{Cp866("~З~агрузить"), tui::Cmd::Ok, 13}, CancelButton()},
                     {.Help = HelpSection::kUnsavedChanges}) == tui::Cmd::Ok;
}

void TellUnfinishedWrite(tui::Application& app, std::string_view fullName, bool restored) {
  // A label takes "~" for a highlight mark, so the backup's name is told in words.
  std::vector<std::string> lines = {Cp866("Прервана запись файла ") + std::string(fullName)};
  // The text takes two rows when the old text is back and three when the user has to find the
  // copy.
  if (restored) {
    lines.push_back(Cp866("Прежний текст восстановлен из копии."));
  } else {
    lines.push_back(Cp866("Прежний текст не восстановлен; его копия -"));
    lines.push_back(Cp866("файл с тем же именем и тильдой на конце."));
  }
  AskQuestion(app, Cp866("ЗАПИСЬ ПРЕРВАНА"), lines, {{"~O~k", tui::Cmd::Ok, 10}},
              {.Help = HelpSection::kWritingFiles});
}
