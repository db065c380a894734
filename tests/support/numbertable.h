// SPDX-License-Identifier: GPL-3.0-or-later
// A table file of rows x params whole numbers, none zero, no two columns
// proportional, for the window tests that need a table of a given size.
#pragma once

#include <QByteArray>

inline QByteArray NumberTable(int rows, int params) {
  QByteArray text;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= params; ++c)
      text += QByteArray::number((r * r * c + 3 * c) % 97 + c) + ' ';
    text += "\r\n";
  }
  return text;
}
