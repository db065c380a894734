// SPDX-License-Identifier: GPL-3.0-or-later
#include "multireg/core/readtable.h"

#include "shared/base/fpcheck.h"
#include "shared/datafile/datalines.h"
#include "shared/datafile/loadtexts.h"
#include "shared/io/textfile.h"

namespace {

// The first line that holds numbers, and the count of numbers on it.
LineCount CountFirstLine(const std::string& fileName) {
  TextFileReader file(fileName);
  file.SkipBlankLines();
  LineCount first{file.LineNumber(), 0};
  while (!file.AtLineEnd()) {
    first.count = CheckedAdd(first.count, 1);
    file.ReadReal();
  }
  CloseTextFile(file);
  return first;
}

// The cell is looked up before the number is read, so a value beyond the
// table's bounds fails with the range error whatever its text; the error
// names the rows or the columns of the file.
void ReadCell(TextFileReader& file, MultiMatrix& table, TokenMatrix& texts, int32_t row,
              int32_t column, const LineCount& first) {
  if (column > kMaxParams) {
    throw RangeError(TooManyParamsDetail(first.line, first.count, kMaxParams));
  }
  if (row > kMaxRows) {
    throw RangeError(TooManyRowsDetail(row - 1 + CountRecords(file, first.count), kMaxRows));
  }
  double& cell = table(row, column);
  std::string& text = texts(row, column);
  cell = ToDouble(file.ReadReal());
  text = file.LastToken();
}

}  // namespace

void ReadTable(const std::string& fileName, int32_t& rowCount, int32_t& paramCount,
               MultiMatrix& table, TokenMatrix& texts) {
  const LineCount first = CountFirstLine(fileName);
  if (first.count == 0) throw InputOutputError(100, kEmptyFileDetail);
  paramCount = first.count;

  TextFileReader file(fileName);
  int32_t row = 0;
  // Lines of blanks hold no determination, at the end of the file too.
  for (file.SkipBlankLines(); !file.AtEnd(); file.SkipBlankLines()) {
    row = CheckedAdd(row, 1);
    for (int32_t column = 1; column <= paramCount; ++column) {
      ReadCell(file, table, texts, row, column, first);
    }
    file.SkipLine();
  }
  rowCount = row;
  CloseTextFile(file);
}
