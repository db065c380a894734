#include "multireg/core/readtable.h"

#include "fpcheck.h"
#include "textfile.h"

namespace {

// The count of numbers on the first line.
int32_t CountFirstLine(const std::string& fileName) {
  TextFileReader file(fileName);
  int32_t count = 0;
  while (!file.AtLineEnd()) {
    count = CheckedAdd(count, 1);
    file.ReadReal();
  }
  CloseTextFile(file);
  return count;
}

// The cell is looked up before the number is read, so a value beyond the
// table's bounds fails with the range error whatever its text.
void ReadCell(TextFileReader& file, MultiMatrix& table, int32_t row, int32_t column) {
  double& cell = table(row, column);
  cell = ToDouble(file.ReadReal());
}

}  // namespace

void ReadTable(const std::string& fileName, int32_t& rowCount, int32_t& paramCount,
               MultiMatrix& table) {
  paramCount = CountFirstLine(fileName);

  TextFileReader file(fileName);
  int32_t row = 0;
  while (!file.AtEnd()) {
    row = CheckedAdd(row, 1);
    // The last column is read on its own, not by the loop: after a first
    // line without numbers it is column 0, and the load ends there with the
    // range error instead of counting rows of nothing.
    const int32_t last = CheckedSub(paramCount, 1);
    for (int32_t column = 1; column <= last; ++column) ReadCell(file, table, row, column);
    ReadCell(file, table, row, paramCount);
    file.SkipLine();
  }
  rowCount = row;
  CloseTextFile(file);
}
