// SPDX-License-Identifier: GPL-3.0-or-later
// The two files of a polynomial fit. Each is created (or emptied) and
// closed here; a line is written only once all its values are computed,
// so an error leaves the complete lines before it in the file.
#pragma once

#include <string>

#include "polyreg/core/polystate.h"

// The report of degree g: the degree, the standard deviation
// sqrt(ResidualSum[g] / (n - 1)) and the coefficients in row g of CoefTable.
void WriteReport(const std::string& fileName, const PolyState& state, int32_t g, int32_t n);

// One line per point: x, y, the value of the degree-m polynomial in Coef and
// the deviation in percent of y ("-" and a NaN for a y of 0). Leaves the last point's values in
// state.FitYc and state.FitDev.
void WriteTable(const std::string& fileName, PolyState& state, int32_t m, int32_t n,
                const PointArray& x, const PointArray& y);
