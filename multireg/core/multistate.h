// The global state of multireg: one instance, owned by the main window (tests
// make their own). Every piece starts at zero, strings empty; vectors and
// tables are numbered from 1 and range-checked.
#pragma once

#include <cstdint>
#include <string>

#include "checked.h"

// The table, the working matrix and the fit's normal matrix.
using MultiMatrix = CheckedMatrix<double, 50, 50>;
// The output column, the coefficients and the fit's sums and right-hand side.
using MultiVector = CheckedVector<double, 100>;
// The parameter numbers of the inputs; entry 21 is never used.
using InputIndexList = CheckedVector<int32_t, 21>;

// The limits of a measurement table.
inline constexpr int kMaxRows = 50;
inline constexpr int kMaxParams = 50;
// At most this many inputs can be selected.
inline constexpr int kMaxInputs = 20;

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
};
