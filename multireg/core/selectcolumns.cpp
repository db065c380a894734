// SPDX-License-Identifier: GPL-3.0-or-later
#include "multireg/core/selectcolumns.h"

void SelectColumns(MultiMatrix table, int32_t rowCount, int32_t inputCount, int32_t outputIndex,
                   InputIndexList inputIndex, MultiMatrix& workMatrix, MultiVector& outputColumn) {
  for (int32_t i = 1; i <= inputCount; ++i) {
    // With inputIndex holding 3 then 1, row 1 of workMatrix receives column 3 of the table and row
    // 2 column 1: the selection's order is kept.
    for (int32_t j = 1; j <= rowCount; ++j) workMatrix(i, j) = table(j, inputIndex[i]);
  }
  for (int32_t j = 1; j <= rowCount; ++j) outputColumn[j] = table(j, outputIndex);
}
