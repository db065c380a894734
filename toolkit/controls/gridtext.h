// SPDX-License-Identifier: GPL-3.0-or-later
// Cell texts of the grids: reals in the general format with the decimal
// separator of the user's locale, whole numbers in decimal.
#pragma once

#include <QString>
#include <QStringList>
#include <charconv>
#include <string>

#include "shared/numbers/numberformats.h"
#include "toolkit/controls/localedecimal.h"
#include "toolkit/controls/textgrid.h"

inline QString CellReal(long double value) {
  return QString::fromStdString(FormatGeneral(value, LocaleDecimalSeparator()));
}

// The widest texts that CellReal gives for numbers of so many significant
// digits (at most 15): a sign and the digits, with three leading zeros,
// with zeros up to the fifteenth place, or with an exponent of two digits
// (a number of a data file, at most 64 characters, has no larger one).
inline QStringList WidestCellReals(int digits) {
  const std::string eights(static_cast<size_t>(digits), '8');
  QStringList texts;
  for (const std::string& number :
       {"-0.000" + eights, "-" + eights + std::string(static_cast<size_t>(15 - digits), '0'),
        "-8." + eights.substr(1) + "e-88"}) {
    long double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    texts << CellReal(value);
  }
  return texts;
}

// A number of a data file in a cell: as the file wrote it, every digit,
// with the locale's decimal separator. A text wider than the widest that
// CellReal gives (a number of up to 64 characters) shows in the general
// format, and the copy and the tooltip keep the file's text; a number whose
// text was not kept shows in the general format.
inline void SetNumberCell(TextGrid& grid, int column, int row, long double value,
                          const std::string& fileText) {
  if (fileText.empty()) {
    grid.SetCell(column, row, CellReal(value));
    return;
  }
  QString text = QString::fromStdString(fileText);
  text.replace(QLatin1Char('.'), QLatin1Char(LocaleDecimalSeparator()));
  // The widest general form is as long with either decimal separator.
  static const qsizetype widest = WidestCellReals(15).front().size();
  const bool fits = text.size() <= widest;
  grid.SetCell(column, row, fits ? text : CellReal(value), text);
}

inline QString CellInteger(int value) {
  return QString::fromStdString(FormatInteger(value));
}

// Empties every cell, header row included; the counts stay, the columns
// go back to their designed widths.
inline void ClearCells(TextGrid& grid) {
  for (int row = 0; row < grid.RowCount(); ++row) {
    for (int column = 0; column < grid.ColumnCount(); ++column) {
      // A cell that shows nothing stays as it is, without an item made for
      // it: a window's grids start empty, a hundred rows of them.
      if (!grid.Cell(column, row).isEmpty()) grid.SetCell(column, row, QString());
    }
  }
  grid.FitColumnsToContent();
}
