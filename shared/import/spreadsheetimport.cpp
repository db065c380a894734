// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/import/spreadsheetimport.h"

#include <unistd.h>

#include <algorithm>
#include <string_view>

#include "shared/import/exportlines.h"
#include "shared/import/spreadsheetcells.h"
#include "shared/io/fileopen.h"
#include "shared/io/textfile.h"

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// A data line keeps its number in the file, since skipped lines make its place in the list differ
// from it and the messages name the file's line.
struct DataLine {
  int number;
  std::string text;
};

bool IsComment(const std::string& line) {
  const std::string text = Trimmed(line);
  return !text.empty() && text[0] == '#';
}

bool IsEmpty(const std::string& line) {
  return Trimmed(line).empty();
}

std::string LineText(int line) {
  return "Linia " + std::to_string(line) + ": ";
}

void Refuse(SpreadsheetTable& table, int line, const std::string& text) {
  table.problemLine = line;
  table.problem = (line > 0 ? LineText(line) : std::string()) + text;
  table.rows.clear();
  table.columns = 0;
}

void Skip(SpreadsheetTable& table, int line, const char* what) {
  if (static_cast<int>(table.skipped.size()) < SpreadsheetTable::kMaxSkippedListed) {
    table.skipped.push_back({line, what});
  } else {
    // With 50 lines listed, the 51st is only counted.
    ++table.skippedMore;
  }
}

// Why the first cell of the line that is not a number is none.
std::string CellProblem(const std::string& line, char separator) {
  for (const std::string& cell : SplitCells(line, separator)) {
    switch (ClassifyCell(cell, separator)) {
      case CellKind::Number:
        continue;
      case CellKind::Exponent:
        return cell + ": exponentii nu sunt permisi.";
      case CellKind::TooLong:
        return OverlongNumberText();
      case CellKind::NotNumber:
        return "\"" + cell + "\" nu este un numar.";
    }
  }
  return {};
}

// The lines that hold cells, up to one more than the program takes (which
// is how the reading knows that it stopped short), with the skipped ones
// listed on the way. false when a line is too long to be one of a table.
bool GatherDataLines(ExportLines& lines, const ImportLimits& limits, SpreadsheetTable& table,
                     std::vector<DataLine>& data) {
  // A header line, and one line beyond the limit.
  const size_t wanted = static_cast<size_t>(limits.maxRows) + 2;
  std::string line;
  // The count is tested first, so no further line is read once enough are held. With maxRows 100
  // that is 102 data lines: a header, 100 rows and the one that shows there is more.
  while (data.size() < wanted && lines.Next(line)) {
    // The byte order mark of a UTF-8 export would make a first row of
    // numbers look like a header.
    if (lines.LineNumber() == 1 && line.starts_with(kUtf8ByteOrderMark)) {
      line.erase(0, kUtf8ByteOrderMark.size());
    }
    if (IsEmpty(line)) {
      Skip(table, lines.LineNumber(), "linie goala");
    } else if (IsComment(line)) {
      Skip(table, lines.LineNumber(), "comentariu");
    } else {
      data.push_back({lines.LineNumber(), line});
    }
  }
  if (!lines.TooLong()) return true;
  Refuse(table, lines.LineNumber(),
         "linia are peste " + std::to_string(ExportLines::kMaxLineBytes >> 20) +
             " MB; nu este randul unui tabel.");
  return false;
}

// The rows of the data lines, up to the program's limit.
void ReadRows(const std::vector<DataLine>& data, const ImportLimits& limits,
              SpreadsheetTable& table) {
  std::vector<std::string> texts;
  texts.reserve(data.size());
  for (const DataLine& line : data) texts.push_back(line.text);
  // One separator serves the header and the rows alike, so it is settled from the lines together
  // before the first is split.
  const char separator = DetectSeparator(texts);
  for (size_t i = 0; i < data.size(); ++i) {
    const DataLine& line = data[i];
    // Only the first data line may be a header; words further down are refused as faulty cells.
    if (i == 0 && IsHeaderLine(line.text, separator)) {
      Skip(table, line.number, "antet");
      table.header = SplitCells(line.text, separator);
      continue;
    }
    const std::optional<ExportCells> row = NumberRow(line.text, separator);
    if (!row) return Refuse(table, line.number, CellProblem(line.text, separator));
    // The first row of numbers sets the column count that later rows must match; the header's own
    // count is not compared with it.
    if (table.columns == 0) table.columns = static_cast<int>(row->size());
    if (static_cast<int>(row->size()) != table.columns) {
      return Refuse(
          table, line.number,
          std::to_string(row->size()) + " valori in loc de " + std::to_string(table.columns) + ".");
    }
    if (table.columns > limits.maxColumns) {
      return Refuse(table, line.number,
                    std::to_string(table.columns) + " coloane; programul ia cel mult " +
                        std::to_string(limits.maxColumns) + ".");
    }
    // Tested after the checks above and before the row is added: with maxRows 100, the 101st row
    // must itself read as numbers in the right count, or the import is refused rather than cut
    // short.
    if (static_cast<int>(table.rows.size()) == limits.maxRows) {
      table.limitNote = "Citirea s-a oprit la linia " + std::to_string(line.number) +
                        ": programul ia cel mult " + std::to_string(limits.maxRows) + " " +
                        limits.rowsWord + ", asa ca se importa primele " +
                        std::to_string(limits.maxRows) + ".";
      return;
    }
    table.rows.push_back(*row);
  }
}

SpreadsheetTable ReadExport(ExportLines& lines, const ImportLimits& limits) {
  SpreadsheetTable table;
  std::vector<DataLine> data;
  if (!GatherDataLines(lines, limits, table, data)) return table;
  ReadRows(data, limits, table);
  // The header is known only once the separator is.
  std::stable_sort(table.skipped.begin(), table.skipped.end(),
                   [](const SkippedLine& a, const SkippedLine& b) { return a.line < b.line; });
  // A header alone, or only comments and empty lines, leaves no rows and becomes a problem too; an
  // earlier problem keeps its own text.
  if (table.problem.empty() && table.rows.empty()) {
    Refuse(table, 0, "Fisierul nu contine niciun rand de numere.");
  }
  if (!table.problem.empty()) table.header.clear();
  return table;
}

}  // namespace

SpreadsheetTable ReadSpreadsheetText(const std::string& text, const ImportLimits& limits) {
  ExportLines lines(text);
  return ReadExport(lines, limits);
}

SpreadsheetTable ReadSpreadsheetFile(const std::string& path, const ImportLimits& limits) {
  // Opened outside the try: when the opening throws there is no descriptor to close. ExportLines
  // leaves the descriptor to this function, so both ways out below close it.
  const int fd = OpenFileForReading(path);
  try {
    ExportLines lines(fd);
    SpreadsheetTable table = ReadExport(lines, limits);
    ::close(fd);
    return table;
  } catch (...) {
    ::close(fd);
    throw;
  }
}

SpreadsheetTable ChosenColumns(const SpreadsheetTable& table, const std::vector<int>& columns) {
  // Starts from a full copy, so the skipped lines, the problem and the limit note carry over; only
  // the columns, rows and header are rebuilt.
  SpreadsheetTable chosen = table;
  chosen.columns = static_cast<int>(columns.size());
  for (size_t r = 0; r < table.rows.size(); ++r) {
    chosen.rows[r].clear();
    // at() throws std::out_of_range for a column beyond the row, and for column 0 too, as 0 - 1
    // wraps to the largest size_t.
    for (int c : columns) chosen.rows[r].push_back(table.rows[r].at(static_cast<size_t>(c) - 1));
  }
  chosen.header.clear();
  for (int c : columns) {
    const size_t at = static_cast<size_t>(c) - 1;
    // A header may have fewer cells than the rows; a column it does not reach gets an empty name,
    // which keeps names and columns in step.
    chosen.header.push_back(at < table.header.size() ? table.header[at] : std::string());
  }
  if (table.header.empty()) chosen.header.clear();
  return chosen;
}

void WriteStrictDataFile(const SpreadsheetTable& table, const std::string& path) {
  TextFileWriter out(path);
  for (const ExportCells& row : table.rows) {
    for (size_t i = 0; i < row.size(); ++i) out.WriteText(i == 0 ? row[i] : " " + row[i]);
    out.EndLine();
  }
  out.Close();
}
