// The import of a spreadsheet export from a window: the preview, the
// confirmation and the strict data file written beside the export.
#pragma once

#include <QString>
#include <optional>

#include "prompts.h"

struct SpreadsheetTable;

// A dropped file of this kind is imported rather than opened.
bool IsSpreadsheetExport(const QString& path);

// NAME.dat in the folder of NAME.csv (or of NAME with any other ending).
QString ImportedDataFileName(const QString& source);

// What the preview shows: the column count, the first rows as they will
// be read, the lines left out and the file to be written.
QString ImportPreviewText(const SpreadsheetTable& table, const QString& target);

// Reads the export and shows the preview; a problem goes to the error box
// with its line. On confirmation the data file is written, after asking
// when one of that name exists. Its path, or nothing when nothing was
// written.
std::optional<QString> ImportSpreadsheet(Prompts& prompts, const QString& source);
