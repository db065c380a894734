// SPDX-License-Identifier: GPL-3.0-or-later
// The global state of multireg: one instance, owned by the main window (tests
// make their own). Every piece starts at zero, strings empty; vectors and
// tables are numbered from 1 and range-checked.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared/base/checked.h"

// The limits of a measurement table.
inline constexpr int kMaxRows = 50;
inline constexpr int kMaxParams = 50;
// At most this many inputs can be selected.
inline constexpr int kMaxInputs = 20;
// The one vector length of the program: more than any table fills (the
// output column uses kMaxRows entries, the coefficients kMaxInputs + 1).
inline constexpr int kVectorLength = 100;

// The table, [determination, parameter]; the working matrix and the fit's
// normal matrix have the same shape.
using MultiMatrix = CheckedMatrix<double, kMaxRows, kMaxParams>;
// The output column, the coefficients and the fit's sums and right-hand side.
using MultiVector = CheckedVector<double, kVectorLength>;
// The tokens of the table as the file writes them, for the exact statistics.
using TokenMatrix = CheckedMatrix<std::string, kMaxRows, kMaxParams>;
// The parameter numbers of the inputs; the last entry is never used.
using InputIndexList = CheckedVector<int32_t, kMaxInputs + 1>;

struct SelectionElimination;

// Declared in the program's order; the window is kept by the window layer.
struct MultiState {
  MultiVector OutputColumn;
  MultiVector Coefficients;
  std::string DataFileName;
  int32_t RowCount = 0;
  int32_t ParamCount = 0;
  int32_t InputCount = 0;
  int32_t OutputIndex = 0;
  MultiMatrix DataTable;   // [determination, parameter]
  MultiMatrix WorkMatrix;  // [input number, determination]
  InputIndexList InputIndex;
  double ResidualSumSquares = 0;
  int32_t FileCheckCode = 0;
  // Beside DataTable: the decimal text of each cell.
  TokenMatrix DataText;
  // The columns' names from an import's header, one a parameter; none for
  // a plain data file.
  std::vector<std::string> ColumnNames;
  // The exact values and elimination of the last selection the model choice
  // checked, which the statistics of the same cells complete.
  std::shared_ptr<SelectionElimination> Elimination;
};
