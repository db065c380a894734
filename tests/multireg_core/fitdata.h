// SPDX-License-Identifier: GPL-3.0-or-later
// Setting up a selection directly in the state and running the fit on it
// with the program's file names.
#pragma once

#include <string>
#include <vector>

#include "multireg/core/fitmultiple.h"
#include "multireg/core/multistate.h"

using Column = std::vector<double>;

// inputs[i - 1] becomes row i of the working matrix; y the output column.
inline void LoadSelection(MultiState& state, const std::vector<Column>& inputs, const Column& y) {
  state.InputCount = static_cast<int32_t>(inputs.size());
  state.RowCount = static_cast<int32_t>(y.size());
  for (int32_t i = 1; i <= state.InputCount; ++i) {
    for (int32_t j = 1; j <= state.RowCount; ++j) state.WorkMatrix(i, j) = inputs[i - 1][j - 1];
  }
  for (int32_t j = 1; j <= state.RowCount; ++j) state.OutputColumn[j] = y[j - 1];
}

inline void Fit(MultiState& state) {
  FitMultiple(state.InputCount, state.RowCount, state.WorkMatrix, state.OutputColumn,
              state.Coefficients, state.ResidualSumSquares, "regdat1.dat", "regdat2.dat");
}

inline void Fit(MultiState& state, const std::vector<Column>& inputs, const Column& y) {
  LoadSelection(state, inputs, y);
  Fit(state);
}

inline const std::string kReportRule = "     " + std::string(49, '*');
inline const std::string kTableRule = std::string(61, '*');
inline const std::string kGroupRule = std::string(34, '*');
inline const std::string kTableHeading =
    "Nr.       Y                          Yc                  Abatere %";
