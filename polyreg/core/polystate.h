// SPDX-License-Identifier: GPL-3.0-or-later
// The global state of polyreg: one instance, owned by the main window (tests
// make their own). Every piece starts at zero, strings empty; vectors and
// tables are numbered from 1 and range-checked.
#pragma once

#include <cstdint>
#include <string>

#include "shared/base/checked.h"

// The point, result-table and curve vectors.
using PointArray = CheckedVector<long double, 100>;
// Coefficients (entry j belongs to x to the power j - 1) and per-degree sums.
using CoefVector = CheckedVector<long double, 10>;
// The tokens of the points as the file writes them, for the exact statistics.
using TokenArray = CheckedVector<std::string, 100>;
// [degree, coefficient number].
using CoefMatrix = CheckedMatrix<long double, 6, 6>;

// Declared in the program's order; the two windows are kept by the window layer.
struct PolyState {
  PointArray XData;
  PointArray YData;
  PointArray TabX;
  PointArray TabY;
  PointArray TabYc;
  PointArray TabDev;
  CoefVector Coef;
  CoefVector ResidualSum;
  std::string DataFileName;
  int32_t PointCount = 0;
  int32_t PolyDegree = 0;
  PointArray CurveX;
  PointArray CurveY;
  double FitYc = 0;
  double FitDev = 0;
  CoefMatrix CoefTable;
  int32_t FileCheckCode = 0;
  // Beside XData and YData: the decimal text of each point's numbers.
  TokenArray XText;
  TokenArray YText;
};
