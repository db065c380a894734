// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/import/spreadsheetcells.h"

#include <sstream>

#include "shared/import/spreadsheetimport.h"

namespace {

// The separators tried, in this order; a blank stands for any run of
// blanks and tabs.
constexpr char kSeparators[] = {'\t', ';', ',', ' '};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Sign, digits and at most one point (or decimal comma) from text[i]; the
// position after them, and whether a digit was among them.
size_t ScanMantissa(const std::string& text, size_t i, char separator, bool& digit) {
  // digit is only ever set here, not cleared, so the caller passes it in as false. A sign alone,
  // as in "-", moves i on but leaves digit false.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      digit = true;
    } else if ((c == '.' || (c == ',' && separator != ',')) && !point) {
      point = true;
    } else {
      // A second point ends the scan: "1.2.3" stops at position 3, and the rest makes ClassifyCell
      // refuse the cell.
      break;
    }
  }
  return i;
}

// "E" or "e", an optional sign and at least one digit, to the end.
bool IsExponent(const std::string& text, size_t i) {
  if (i >= text.size() || (text[i] != 'E' && text[i] != 'e')) return false;
  ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // "1E" and "1E+" end here, so the loop below always has a character to test.
  if (i >= text.size()) return false;
  for (; i < text.size(); ++i)
    if (!IsDigit(text[i])) return false;
  return true;
}

// Blanks may always separate; the other separators only where a line
// holds one.
bool AnyHolds(const std::vector<std::string>& lines, char separator) {
  if (separator == ' ') return true;
  for (const std::string& line : lines)
    if (line.find(separator) != std::string::npos) return true;
  return false;
}

}  // namespace

std::string Trimmed(const std::string& text) {
  size_t first = 0, last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

ExportCells SplitCells(const std::string& line, char separator) {
  ExportCells cells;
  if (separator == ' ') {
    // A run of blanks counts as one separator here, so no cell is empty; with the other separators
    // "1;;2" gives three cells, the middle one empty.
    std::istringstream in(line);
    std::string cell;
    while (in >> cell) cells.push_back(cell);
    return cells;
  }
  size_t start = 0;
  for (;;) {
    const size_t end = line.find(separator, start);
    // At the last cell end is npos and the length is far too large, which substr cuts to what
    // remains. A separator at the end of the line adds an empty cell.
    cells.push_back(Trimmed(line.substr(start, end - start)));
    if (end == std::string::npos) return cells;
    start = end + 1;
  }
}

CellKind ClassifyCell(const std::string& cell, char separator, std::string* strict) {
  bool digit = false;
  const size_t end = ScanMantissa(cell, 0, separator, digit);
  if (!digit) return CellKind::NotNumber;
  if (end < cell.size()) return IsExponent(cell, end) ? CellKind::Exponent : CellKind::NotNumber;
  if (cell.size() > kMaxNumberLength) return CellKind::TooLong;
  if (strict != nullptr) {
    *strict = cell;
    for (char& c : *strict)
      if (c == ',') c = '.';
  }
  return CellKind::Number;
}

std::optional<ExportCells> NumberRow(const std::string& line, char separator) {
  ExportCells row;
  for (const std::string& cell : SplitCells(line, separator)) {
    std::string number;
    // An empty cell has no digit and so is NotNumber: one gap refuses the whole row.
    if (ClassifyCell(cell, separator, &number) != CellKind::Number) return std::nullopt;
    row.push_back(number);
  }
  return row;
}

bool IsHeaderLine(const std::string& line, char separator) {
  bool word = false;
  for (const std::string& cell : SplitCells(line, separator)) {
    const CellKind kind = ClassifyCell(cell, separator);
    if (kind == CellKind::Exponent || kind == CellKind::TooLong) return false;
    if (kind != CellKind::NotNumber) continue;
    // An empty cell counts as a word, so a header may have unnamed columns; cells that are plain
    // numbers neither make nor break a header.
    const char first = cell.empty() ? ' ' : cell[0];
    if (IsDigit(first) || first == '+' || first == '-' || first == '.') return false;
    word = true;
  }
  return word;
}

char DetectSeparator(const std::vector<std::string>& data) {
  for (char separator : kSeparators) {
    if (!AnyHolds(data, separator)) continue;
    size_t columns = 0;
    bool fits = true;
    // The first line is tested only when it is alone. For a second line "1,5 2,5" the comma gives
    // the cells "1", "5 2" and "5", of which the middle one is no number; the blank then gives two
    // numbers and is chosen.
    for (size_t i = data.size() > 1 ? 1 : 0; i < data.size() && fits; ++i) {
      const std::optional<ExportCells> row = NumberRow(data[i], separator);
      fits = row && (columns == 0 || row->size() == columns);
      if (row) columns = row->size();
    }
    // columns stays 0 when there was no line to test, which must not count as a fit.
    if (fits && columns > 0) return separator;
  }
  for (char separator : kSeparators)
    if (AnyHolds(data, separator)) return separator;
  return ' ';
}
