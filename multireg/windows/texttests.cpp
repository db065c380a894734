/*
 * Tells blank box texts from filled ones and hands integer parsing on as UTF-8 strings.
 */
#include "texttests.h"

#include "numberformats.h"

bool IsBlank(const QString& text) {
  return text.isEmpty() || text == QStringLiteral(" ");
}

std::optional<int> IntegerValue(const QString& text) {
  return ParseInteger(text.toStdString());
}

int ValueOf(const QString& text) {
  return TakeInteger(text.toStdString());
}
