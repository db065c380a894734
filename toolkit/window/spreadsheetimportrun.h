// SPDX-License-Identifier: GPL-3.0-or-later
// The import of a spreadsheet export from a window: the choice of columns
// when the export has more than the program takes, the preview, the
// confirmation and the strict data file written beside the export.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "shared/import/spreadsheetimport.h"
#include "toolkit/prompts/prompts.h"

// What the program takes from an export.
struct ImportTarget {
  QString program;         // "polyreg"
  ImportLimits limits;     // the rows it takes, the columns read to choose from
  int minColumns = 2;      // the columns it needs
  int maxColumns = 2;      // the columns it takes
  QString columnsMeaning;  // what they become: "x si y"
};

ImportTarget PolyregImport();
ImportTarget MultiregImport();

// A dropped file of this kind is imported rather than opened.
bool IsSpreadsheetExport(const QString& path);

// NAME.dat in the folder of NAME.csv (or of NAME with any other ending).
QString ImportedDataFileName(const QString& source);

// "1,3" or "2-5,7": the column numbers in order, each from 1 to columns;
// nothing for any other text.
std::optional<std::vector<int>> ParseColumnList(const QString& text, int columns);

// What the preview shows: the column count, the header's names, the first
// rows as they will be read, the lines left out, where the reading stopped
// and the file to be written.
QString ImportPreviewText(const SpreadsheetTable& table, const QString& target);

// Reads the export, asks for the columns when there are more than the
// program takes, and shows the preview; a problem goes to the error box
// with its line. On confirmation the data file is written, after asking
// when one of that name exists; "Nu" there offers the existing file. The
// path of the file to load, or nothing.
std::optional<QString> ImportSpreadsheet(Prompts& prompts, const QString& source,
                                         const ImportTarget& target);
