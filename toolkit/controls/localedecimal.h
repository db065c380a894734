// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator of the user's locale, for numbers shown in window
// text; the files always use ".".
#pragma once

#include <QLocale>
#include <QString>

inline char LocaleDecimalSeparator() {
  const QString point = QLocale().decimalPoint();
  const char c = point.size() == 1 ? point.front().toLatin1() : '\0';
  return c != 0 ? c : '.';
}
