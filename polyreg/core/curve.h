// SPDX-License-Identifier: GPL-3.0-or-later
// The fitted polynomial as a function, and its sampling for the results chart.
#pragma once

#include <functional>

#include "polyreg/core/polystate.h"

// The number of samples of the fitted curve that the results chart draws.
inline constexpr int32_t kCurveSampleCount = 100;

// The polynomial of degree state.PolyDegree with the coefficients
// state.Coef, at x.
double PolyValue(const PolyState& state, double x);

// The span of the curve over the points x[1 .. count]: from their smallest
// to their largest x, so that it covers every point, and in the direction
// of the file (largest first when the first point's x lies above the
// last's), so that points sorted either way are sampled from the first to
// the last.
struct CurveSpan {
  long double first;
  long double last;
};
CurveSpan CurveSpanOf(const PointArray& x, int32_t count);

// count samples of f at evenly spaced x from first to last, in that order
// (first > last runs backwards): sampleX[i] = (i - 1) * (last - first) /
// (count - 1) + first and sampleY[i] = f(sampleX[i] rounded to a double).
void SampleCurve(long double first, long double last, int32_t count,
                 const std::function<double(double)>& f, PointArray& sampleX, PointArray& sampleY);
