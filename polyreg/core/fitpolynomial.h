// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "polyreg/core/polystate.h"

// The report and the result table of a regression run, as the window writes
// them into the current folder (regfit into its output folder).
inline constexpr const char* kPolyReportFile = "reg1_dat.dat";
inline constexpr const char* kPolyTableFile = "reg2_dat.dat";

// Fits the polynomials of every degree 1 .. m (m at most 5) to the n points
// (x[i], y[i]) by least squares. Leaves the degree-m coefficients in
// state.Coef, each degree's sum of squared deviations in state.ResidualSum
// and its coefficients in row k of state.CoefTable, and the last point's
// computed value and deviation in state.FitYc and state.FitDev. Then writes
// the report of the degree with the smallest sum and the table of every
// point's computed value (degree-m coefficients) into the two files.
void FitPolynomial(PolyState& state, int32_t m, int32_t n, PointArray x, PointArray y,
                   const std::string& reportFileName, const std::string& tableFileName);

// The reported degree among 1 .. m: the lowest one whose sum of squared
// deviations no higher degree undercuts.
int32_t ChooseDegree(const CoefVector& residualSum, int32_t m);
