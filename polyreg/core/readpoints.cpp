// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/readpoints.h"

#include "polyreg/core/readrecord.h"
#include "shared/datafile/datalines.h"
#include "shared/datafile/loadtexts.h"

void ReadPoints(const std::string& fileName, int32_t& pointCount, PointArray& X, PointArray& Y,
                TokenArray& XText, TokenArray& YText) {
  TextFileReader f(fileName);
  int32_t i = 0;
  // Lines of blanks hold no point, at the end of the file too.
  for (f.SkipBlankLines(); !f.AtEnd(); f.SkipBlankLines()) {
    i = CheckedAdd(i, 1);
    // The slots come first: a 101st point is a range error whatever its text.
    if (i > PointArray::Capacity()) {
      const int64_t points = i - 1 + CountRecords(f, 2);
      throw RangeError(TooManyPointsDetail(points, PointArray::Capacity()));
    }
    ReadRecord(f, {&X[i], &Y[i]}, LastSlot::Number, {&XText[i], &YText[i]});
  }
  if (i == 0) throw InputOutputError(100, kEmptyFileDetail);
  pointCount = i;
  CloseTextFile(f);
}
