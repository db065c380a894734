// The fitted polynomial as a function, and its sampling for the results chart.
#pragma once

#include <functional>

#include "polyreg/core/polystate.h"

// The number of samples of the fitted curve that the results chart draws.
inline constexpr int32_t kCurveSampleCount = 100;

// The polynomial of degree state.PolyDegree with the coefficients
// state.Coef, at x.
double PolyValue(const PolyState& state, double x);

// count samples of f at evenly spaced x from first to last, in that order
// (first > last runs backwards): sampleX[i] = (i - 1) * (last - first) /
// (count - 1) + first and sampleY[i] = f(sampleX[i] rounded to a double).
void SampleCurve(long double first, long double last, int32_t count,
                 const std::function<double(double)>& f, PointArray& sampleX, PointArray& sampleY);
