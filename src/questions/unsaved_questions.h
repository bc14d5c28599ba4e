// The questions about the plant data and the data files: what to do with
// unsaved changes, whether to replace an existing file, whether to load a
// file again that the editor changed; and the notice of a write that did
// not end. Names are full file names in code page 866.
#pragma once

#include <string_view>

#include "tui/application.h"

enum class SaveChoice { Save, DontSave, Cancel };
enum class ChangedFileChoice { Replace, OtherName, Cancel };

// " ДАННЫЕ НЕ СОХРАНЕНЫ ": "Сохранить изменения в файле <name>?" (without a
// current file "Сохранить изменения?"), "Сохранить", "Не сохранять", "Cancel".
SaveChoice AskToSaveChanges(tui::Application& app, std::string_view currentName);

// "Файл <name> существует. Заменить?", "Заменить" / "Cancel": true to replace.
bool AskToReplace(tui::Application& app, std::string_view fullName);

// " ФАЙЛ ИЗМЕНЕН ": "Файл <name>", "изменён другой программой после загрузки.",
// "Заменить его?", "Заменить" / "Другое имя" / "Cancel": before a save over
// the current data file that another program wrote meanwhile.
ChangedFileChoice AskAboutChangedFile(tui::Application& app, std::string_view fullName);

// "Файл изменён редактором. Загрузить заново?", "Загрузить" / "Cancel": true
// to load it. With `losesChanges` the question also says that the unsaved
// changes in memory will be lost.
bool AskToReload(tui::Application& app, std::string_view fullName, bool losesChanges);

// " ЗАПИСЬ ПРЕРВАНА ": "Прервана запись файла <name>", then "Прежний текст
// восстановлен из копии." when it was `restored`, else where the backup
// copy is; "Ok".
void TellUnfinishedWrite(tui::Application& app, std::string_view fullName, bool restored);
