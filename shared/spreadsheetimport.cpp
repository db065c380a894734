#include "spreadsheetimport.h"

#include <optional>
#include <sstream>
#include <string_view>

#include "fileopen.h"
#include "textfile.h"

namespace {

// The separators tried, in this order; a blank stands for any run of
// blanks and tabs.
constexpr char kSeparators[] = {'\t', ';', ',', ' '};
constexpr const char* kUtf8ByteOrderMark = "\xEF\xBB\xBF";

using Cells = std::vector<std::string>;

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string Trimmed(const std::string& text) {
  size_t first = 0, last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

Cells SplitCells(const std::string& line, char separator) {
  Cells cells;
  if (separator == ' ') {
    std::istringstream in(line);
    std::string cell;
    while (in >> cell) cells.push_back(cell);
    return cells;
  }
  size_t start = 0;
  for (;;) {
    const size_t end = line.find(separator, start);
    cells.push_back(Trimmed(line.substr(start, end - start)));
    if (end == std::string::npos) return cells;
    start = end + 1;
  }
}

// The cell as the strict file writes it: an optional sign, digits and at
// most one decimal point (a comma too where the separator is not a comma).
std::optional<std::string> StrictNumber(const std::string& cell, char separator) {
  std::string number = cell;
  bool point = false, digit = false;
  for (size_t i = 0; i < number.size(); ++i) {
    char& c = number[i];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if ((c == '+' || c == '-') && i == 0) {
    } else if ((c == '.' || (c == ',' && separator != ',')) && !point) {
      point = true;
      c = '.';
    } else {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  return number;
}

std::optional<Cells> NumberRow(const std::string& line, char separator) {
  Cells row;
  for (const std::string& cell : SplitCells(line, separator)) {
    std::optional<std::string> number = StrictNumber(cell, separator);
    if (!number) return std::nullopt;
    row.push_back(*number);
  }
  return row;
}

bool IsComment(const std::string& line) {
  const std::string text = Trimmed(line);
  return !text.empty() && text[0] == '#';
}

bool IsEmpty(const std::string& line) {
  return Trimmed(line).empty();
}

// Blanks may always separate; the other separators only where a line
// holds one.
bool AnyHolds(const std::vector<const std::string*>& lines, char separator) {
  if (separator == ' ') return true;
  for (const std::string* line : lines)
    if (line->find(separator) != std::string::npos) return true;
  return false;
}

// The separator under which every data line but the first (which may be a
// header) reads as numbers in the same count; else the first separator
// that the lines hold, so that the reading names the faulty line.
char DetectSeparator(const std::vector<std::string>& lines) {
  std::vector<const std::string*> data;
  for (const std::string& line : lines)
    if (!IsEmpty(line) && !IsComment(line)) data.push_back(&line);
  for (char separator : kSeparators) {
    if (!AnyHolds(data, separator)) continue;
    size_t columns = 0;
    bool fits = true;
    for (size_t i = data.size() > 1 ? 1 : 0; i < data.size() && fits; ++i) {
      const std::optional<Cells> row = NumberRow(*data[i], separator);
      fits = row && (columns == 0 || row->size() == columns);
      if (row) columns = row->size();
    }
    if (fits && columns > 0) return separator;
  }
  for (char separator : kSeparators)
    if (AnyHolds(data, separator)) return separator;
  return ' ';
}

std::string LineText(int line) {
  return "Linia " + std::to_string(line) + ": ";
}

// Drops the rows already read, so that a table with a problem holds no half import. The skipped
// lines stay, and a header read before the fault is cleared by ReadExport.
void Refuse(SpreadsheetTable& table, int line, const std::string& text) {
  table.problemLine = line;
  table.problem = (line > 0 ? LineText(line) : std::string()) + text;
  table.rows.clear();
  table.columns = 0;
}

// The first cell of the line that is not a number.
std::string FirstNonNumber(const std::string& line, char separator) {
  for (const std::string& cell : SplitCells(line, separator))
    if (!StrictNumber(cell, separator)) return cell;
  return {};
}

}  // namespace

SpreadsheetTable ReadSpreadsheetText(const std::string& text) {
  SpreadsheetTable table;
  // The byte order mark of a UTF-8 export would make a first row of
  // numbers look like a header.
  const bool marked = text.starts_with(kUtf8ByteOrderMark);
  const std::vector<std::string> lines =
      SplitLines(marked ? text.substr(std::string_view(kUtf8ByteOrderMark).size()) : text);
  const char separator = DetectSeparator(lines);
  bool firstData = true;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    if (IsEmpty(lines[i])) {
      table.skipped.push_back({line, "linie goala"});
      continue;
    }
    if (IsComment(lines[i])) {
      table.skipped.push_back({line, "comentariu"});
      continue;
    }
    const std::optional<Cells> row = NumberRow(lines[i], separator);
    const bool header = firstData && !row;
    firstData = false;
    if (header) {
      table.skipped.push_back({line, "antet"});
      continue;
    }
    if (!row) {
      Refuse(table, line, "\"" + FirstNonNumber(lines[i], separator) + "\" nu este un numar.");
      return table;
    }
    if (table.columns == 0) table.columns = static_cast<int>(row->size());
    if (static_cast<int>(row->size()) != table.columns) {
      Refuse(
          table, line,
          std::to_string(row->size()) + " valori in loc de " + std::to_string(table.columns) + ".");
      return table;
    }
    table.rows.push_back(*row);
  }
  if (table.rows.empty()) Refuse(table, 0, "Fisierul nu contine niciun rand de numere.");
  return table;
}

SpreadsheetTable ReadSpreadsheetFile(const std::string& path) {
  return ReadSpreadsheetText(ReadRegularFile(path));
}

void WriteStrictDataFile(const SpreadsheetTable& table, const std::string& path) {
  TextFileWriter out(path);
  for (const Cells& row : table.rows) {
    for (size_t i = 0; i < row.size(); ++i) out.WriteText(i == 0 ? row[i] : " " + row[i]);
    out.EndLine();
  }
  out.Close();
}
