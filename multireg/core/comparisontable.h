// SPDX-License-Identifier: GPL-3.0-or-later
// The table file of a multiple regression fit: measured output, computed
// output and percentage deviation of every determination.
#pragma once

#include <cstdint>
#include <string>

#include "multireg/core/multistate.h"

// Creates (or empties) the file and writes the table. A measured output of
// zero has "-" for its deviation, in the column's width. Each row's values
// are computed before its line is begun, so a row that fails leaves the
// complete lines before it.
void WriteComparisonTable(const std::string& fileName, const MultiMatrix& x, const MultiVector& y,
                          const MultiVector& coefficients, int32_t inputCount, int32_t rowCount);
