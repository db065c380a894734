// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a spreadsheet's text export (comma, semicolon, tab or blank
// separated, an optional header line, "#" comment lines, blank lines, a
// decimal comma where the separator is not a comma) into rows of numbers,
// and writing them as a strict data file that passes the character check.
// The numbers keep the digits they were written with: only a decimal comma
// becomes a point, so that no value changes on the way.
//
// The export is read piece by piece and only as far as the program it is
// meant for can take it (ImportLimits): memory stays small whatever the
// size of the file, and the preview says where the reading stopped.
#pragma once

#include <string>
#include <vector>

#include "shared/numbers/realtoken.h"

struct SkippedLine {
  int line;          // counted from 1
  std::string what;  // "antet", "comentariu" or "linie goala"
};

// What the program the export is meant for takes.
struct ImportLimits {
  int maxRows = 100;
  int maxColumns = 50;
  std::string rowsWord = "randuri";  // "puncte" for polyreg, "determinari" for multireg
};

struct SpreadsheetTable {
  std::vector<std::vector<std::string>> rows;  // the numbers, "." as the point
  int columns = 0;
  std::vector<std::string> header;   // the header line's cells, when there is one
  std::vector<SkippedLine> skipped;  // the first kMaxSkippedListed of them
  int skippedMore = 0;               // skipped lines beyond those
  // Empty when the text reads in full; else what stops the import, with
  // the line (0 when the fault is not on one line).
  std::string problem;
  int problemLine = 0;
  // Where the reading stopped at the program's limit, said as the preview
  // says it; empty when the export was read to its end.
  std::string limitNote;

  static constexpr int kMaxSkippedListed = 50;
};

// text: the whole export.
SpreadsheetTable ReadSpreadsheetText(const std::string& text, const ImportLimits& limits = {});

// As ReadSpreadsheetText, on the file of that name (InputOutputError when it
// cannot be read), read piece by piece.
SpreadsheetTable ReadSpreadsheetFile(const std::string& path, const ImportLimits& limits = {});

// The table of the chosen columns only, numbered from 1, in the order
// given; the header follows.
SpreadsheetTable ChosenColumns(const SpreadsheetTable& table, const std::vector<int>& columns);

// One line per row, the numbers separated by one blank, CR LF line ends.
// The file is replaced as a whole, as every file the programs write.
void WriteStrictDataFile(const SpreadsheetTable& table, const std::string& path);
