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
  for (size_t i = 0; i < inputs.size(); ++i) {
    for (size_t j = 0; j < inputs[i].size(); ++j) state.WorkMatrix(i + 1, j + 1) = inputs[i][j];
  }
  for (size_t j = 0; j < y.size(); ++j) state.OutputColumn[j + 1] = y[j];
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
