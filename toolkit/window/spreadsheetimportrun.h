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

// The texts of an import; %N as each says.
struct ImportTexts {
  const char* refused;         // the first line of every refusal, with its line end
  const char* nothingSkipped;  // the preview's skipped lines when there are none
  const char* skippedLine;     // %1: its number, %2: why
  const char* skippedMany;     // %1: their count, %2: the first ones, %3: the others' count
  const char* tooFewColumns;   // %1: the export's columns, %2: the program, %3: the columns needed
  // %1: the export's columns, %2: the program, %3: the columns it takes,
  // %4: what they become, %5: the columns proposed.
  const char* whichColumns;
  const char* columnRange;  // %3 of whichColumns when the program takes from %1 to %2
  // %1: the answer, %2 and %3: the columns the program takes, %4: the
  // export's, %5: the columns proposed.
  const char* wrongColumns;
  const char* replace;       // %1: the data file that exists
  const char* openExisting;  // %1: the same, after a no to replace
  const char* counts;        // the preview's first line; %1: columns, %2: rows
  const char* names;         // before the header's names
  const char* skipped;       // before the lines left out
  const char* firstRows;     // above the first rows
  const char* writes;        // before the file to be written
};

// What the program takes from an export.
struct ImportTarget {
  const char* program;         // its name in the texts
  int maxRows;                 // the rows it takes
  const char* rowsWord;        // what it calls them
  int minColumns;              // the columns it needs
  int maxColumns;              // the columns it takes
  const char* columnsMeaning;  // what they become
  ImportTexts texts;
};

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
QString ImportPreviewText(const SpreadsheetTable& table, const QString& target,
                          const ImportTexts& texts);

// Reads the export, asks for the columns when there are more than the
// program takes, and shows the preview; a problem goes to the error box
// with its line. On confirmation the data file is written, after asking
// when one of that name exists; a no there offers the existing file. The
// path of the file to load, or nothing.
std::optional<QString> ImportSpreadsheet(Prompts& prompts, const QString& source,
                                         const ImportTarget& target);
