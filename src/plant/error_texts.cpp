#include "plant/error_texts.h"

#include "plant/cp866.h"

ErrorTexts WriteFailureTexts(std::string_view fileName) {
  return ErrorTexts{Cp866("Ошибка записи файла"), "~\"" + std::string(fileName) + "\"~"};
}
