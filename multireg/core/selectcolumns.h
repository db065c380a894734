// SPDX-License-Identifier: GPL-3.0-or-later
// The working matrix: the selected input columns of the table, one input
// per row, and the output column beside it.
#pragma once

#include <cstdint>

#include "multireg/core/multistate.h"

// workMatrix[i, j] = table[j, inputIndex[i]] for i = 1 .. inputCount and
// j = 1 .. rowCount; outputColumn[j] = table[j, outputIndex]. Copies exactly
// the selection it is given and validates nothing; cells outside the block
// keep their values.
void SelectColumns(MultiMatrix table, int32_t rowCount, int32_t inputCount, int32_t outputIndex,
                   InputIndexList inputIndex, MultiMatrix& workMatrix, MultiVector& outputColumn);
