// SPDX-License-Identifier: GPL-3.0-or-later
// Cell texts of the grids: reals in the general format with the decimal
// separator of the user's locale, whole numbers in decimal.
#pragma once

#include <QString>

#include "localedecimal.h"
#include "numberformats.h"
#include "textgrid.h"

inline QString CellReal(long double value) {
  return QString::fromStdString(FormatGeneral(value, LocaleDecimalSeparator()));
}

inline QString CellInteger(int value) {
  return QString::fromStdString(FormatInteger(value));
}

// Empties every cell, header row included; the counts stay, the columns
// go back to their designed widths.
inline void ClearCells(TextGrid& grid) {
  for (int row = 0; row < grid.RowCount(); ++row) {
    for (int column = 0; column < grid.ColumnCount(); ++column)
      grid.SetCell(column, row, QString());
  }
  grid.FitColumnsToContent();
}
