#include "polyreg/core/readpoints.h"

#include "polyreg/core/readrecord.h"

void ReadPoints(const std::string& fileName, int32_t& pointCount, PointArray& X, PointArray& Y) {
  TextFileReader f(fileName);
  int32_t i = 0;
  while (!f.AtEnd()) {
    i = CheckedAdd(i, 1);
    // The slots come first: a 101st point is a range error whatever its text.
    ReadRecord(f, {&X[i], &Y[i]});
  }
  pointCount = i;
  CloseTextFile(f);
}
