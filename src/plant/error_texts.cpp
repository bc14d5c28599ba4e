/*
 * Puts the failure kind, converted to code page 866, on the first line and the quoted name between
 * highlighting marks on the second.
 */
#include "plant/error_texts.h"

#include "text/cp866.h"

namespace {

ErrorTexts FileFailure(const char* kind, std::string_view fileName) {
  return ErrorTexts{Cp866(kind), "~\"" + std::string(fileName) + "\"~"};
}

}  // namespace

ErrorTexts WriteFailureTexts(std::string_view fileName) {
  return FileFailure("Ошибка записи файла", fileName);
}

ErrorTexts OpenFailureTexts(std::string_view fileName) {
  return FileFailure("Ошибка открытия файла", fileName);
}
