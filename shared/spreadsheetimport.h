// Reading a spreadsheet's text export (comma, semicolon, tab or blank
// separated, an optional header line, "#" comment lines, blank lines, a
// decimal comma where the separator is not a comma) into rows of numbers,
// and writing them as a strict data file that passes the character check.
// The numbers keep the digits they were written with: only a decimal comma
// becomes a point, so that no value changes on the way.
#pragma once

#include <string>
#include <vector>

struct SkippedLine {
  int line;          // counted from 1
  std::string what;  // "antet", "comentariu" or "linie goala"
};

struct SpreadsheetTable {
  std::vector<std::vector<std::string>> rows;  // the numbers, "." as the point
  int columns = 0;
  std::vector<SkippedLine> skipped;
  // Empty when the text reads in full; else what stops the import, with
  // the line (0 when the fault is not on one line).
  std::string problem;
  int problemLine = 0;
};

// text: the whole export; a line ends at LF, a CR before it is dropped.
SpreadsheetTable ReadSpreadsheetText(const std::string& text);

// As ReadSpreadsheetText, on the file of that name (InputOutputError when it
// cannot be read).
SpreadsheetTable ReadSpreadsheetFile(const std::string& path);

// One line per row, the numbers separated by one blank, CR LF line ends.
// The file is replaced as a whole, as every file the programs write.
void WriteStrictDataFile(const SpreadsheetTable& table, const std::string& path);
