// The sections of the help file (read.me) that F1 in a dialog opens: each
// is named by its heading, which stands alone on its line in the file
// (UTF-8 here; a dialog's help topic holds it in code page 866).
#pragma once

#include <array>

namespace HelpSection {
inline constexpr const char* kDialogs = "ДИАЛОГИ";  // a dialog without a section of its own
inline constexpr const char* kDataEntry = "ВВОД ДАННЫХ";
inline constexpr const char* kStageArrangement = "РАСПОЛОЖЕНИЕ АППАРАТОВ НА СТАДИИ";
inline constexpr const char* kOrderOfWork = "ПОРЯДОК РАБОТЫ";
inline constexpr const char* kFileNames = "ИМЕНА ФАЙЛОВ";
inline constexpr const char* kUnsavedChanges = "НЕСОХРАНЕННЫЕ ИЗМЕНЕНИЯ";
inline constexpr const char* kWritingFiles = "ЗАПИСЬ ФАЙЛОВ";
inline constexpr const char* kRepairSchedule = "РАСЧЕТ ППР";
inline constexpr const char* kProgress = "ХОД РАСЧЕТА";
inline constexpr const char* kFindInWindow = "ПОИСК В ОКНЕ";
inline constexpr const char* kPlanCalendar = "КАЛЕНДАРЬ ПЛАНА";
inline constexpr const char* kRepairDurations = "РЕМОНТЫ, КОТОРЫЕ ЗАНИМАЮТ ВРЕМЯ";

// Every one of them, for the check that the help file has each heading.
inline constexpr std::array kAll = {
    kDialogs,   kDataEntry,      kStageArrangement, kOrderOfWork,
    kFileNames, kUnsavedChanges, kWritingFiles,     kRepairSchedule,
    kProgress,  kFindInWindow,   kPlanCalendar,     kRepairDurations,
};
}  // namespace HelpSection
