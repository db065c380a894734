// SPDX-License-Identifier: GPL-3.0-or-later
// The diagnostic charts of a fit as points and lines to draw: residuals
// against fitted values, the normal Q-Q plot of the standardized residuals
// with its line through the quartiles, scale-location, residuals against
// leverage with Cook's distance contours, and observed against fitted
// values with the identity line. Each point knows its observation, so a
// window can go from a point to its row and back. Rows whose values are
// undefined, or beyond the range of a double, are left out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shared/diagnose/regressiondiagnostics.h"

struct ChartPoint {
  double x = 0;
  double y = 0;
};

struct DiagnosticPoint {
  ChartPoint at;
  int32_t Row = 0;  // from 1
};

struct ChartLine {
  std::vector<ChartPoint> Points;
  bool Dashed = false;
};

struct DiagnosticChart {
  std::string Title;
  std::vector<DiagnosticPoint> Points;
  std::vector<ChartLine> Lines;
};

// The levels of Cook's distance drawn as contours.
inline constexpr double kCookContours[] = {0.5, 1};

// The four charts in the order of a 2 x 2 grid, row by row; with
// observedChart the observed against fitted one after them.
std::vector<DiagnosticChart> DiagnosticCharts(const FitDiagnostics& d, bool observedChart);
