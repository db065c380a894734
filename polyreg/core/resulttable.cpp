// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/resulttable.h"

#include "polyreg/core/readrecord.h"

void ReadResultTable(const std::string& fileName, int32_t& count, PointArray& TabX,
                     PointArray& TabY, PointArray& TabYc, PointArray& TabDev) {
  TextFileReader table(fileName);
  ReadResultTable(table, count, TabX, TabY, TabYc, TabDev);
}

void ReadResultTable(TextFileReader& f, int32_t& count, PointArray& TabX, PointArray& TabY,
                     PointArray& TabYc, PointArray& TabDev) {
  int32_t i = 0;
  while (!f.AtEnd()) {
    i = CheckedAdd(i, 1);
    ReadRecord(f, {&TabX[i], &TabY[i], &TabYc[i], &TabDev[i]}, LastSlot::NumberOrNone);
  }
  count = i;
  CloseTextFile(f);
}
