// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/diagnose/diagnosticcharts.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "shared/fit/distributions.h"

namespace {

// Samples along a Cook's distance contour.
constexpr int kContourSamples = 60;
// The contours stop this far beyond the largest standardized residual.
constexpr double kContourReach = 1.1;

bool Finite(long double x, long double y) {
  return std::isfinite(static_cast<double>(x)) && std::isfinite(static_cast<double>(y));
}

void Add(DiagnosticChart& chart, long double x, long double y, int32_t row) {
  if (Finite(x, y)) chart.Points.push_back({{static_cast<double>(x), static_cast<double>(y)}, row});
}

// A line of the given height (y = slope x + intercept) across the chart's x.
void AddLineAcross(DiagnosticChart& chart, double slope, double intercept, bool dashed) {
  if (chart.Points.empty()) return;
  const auto [low, high] = std::minmax_element(
      chart.Points.begin(), chart.Points.end(),
      [](const DiagnosticPoint& a, const DiagnosticPoint& b) { return a.at.x < b.at.x; });
  const double x0 = low->at.x;
  const double x1 = high->at.x;
  chart.Lines.push_back({{{x0, slope * x0 + intercept}, {x1, slope * x1 + intercept}}, dashed});
}

DiagnosticChart ResidualsAgainstFitted(const FitDiagnostics& d) {
  DiagnosticChart chart{"Reziduuri fata de valorile calculate", {}, {}};
  for (const ObservationDiagnostics& row : d.Rows) Add(chart, row.Fitted, row.Residual, row.Row);
  AddLineAcross(chart, 0, 0, true);
  return chart;
}

// The sample quantile of sorted values at probability p (R's type 7).
double Quantile(const std::vector<double>& sorted, double p) {
  const double h = static_cast<double>(sorted.size() - 1) * p;
  const size_t below = static_cast<size_t>(std::floor(h));
  const size_t above = std::min(below + 1, sorted.size() - 1);
  return sorted[below] + (h - std::floor(h)) * (sorted[above] - sorted[below]);
}

// Each standardized residual against the normal score of its rank,
// (i - a) / (n + 1 - 2a) with a = 3/8 up to 10 values, else 1/2; the line
// through the first and third quartiles.
DiagnosticChart NormalQuantiles(const FitDiagnostics& d) {
  DiagnosticChart chart{"Q-Q normal al reziduurilor standardizate", {}, {}};
  std::vector<const ObservationDiagnostics*> rows;
  for (const ObservationDiagnostics& row : d.Rows) {
    if (row.StandardizedResidual) rows.push_back(&row);
  }
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
    return *a->StandardizedResidual < *b->StandardizedResidual;
  });
  const auto n = static_cast<long double>(rows.size());
  const long double a = rows.size() <= 10 ? 0.375L : 0.5L;
  std::vector<double> sorted;
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::optional<long double> score = NormalQuantile((i + 1 - a) / (n + 1 - 2 * a));
    if (score) Add(chart, *score, *rows[i]->StandardizedResidual, rows[i]->Row);
    sorted.push_back(static_cast<double>(*rows[i]->StandardizedResidual));
  }
  if (sorted.size() < 2) return chart;
  const double x1 = static_cast<double>(*NormalQuantile(0.25L));
  const double x3 = -x1;
  const double y1 = Quantile(sorted, 0.25);
  const double y3 = Quantile(sorted, 0.75);
  const double slope = (y3 - y1) / (x3 - x1);
  AddLineAcross(chart, slope, y1 - slope * x1, false);
  return chart;
}

DiagnosticChart ScaleLocation(const FitDiagnostics& d) {
  DiagnosticChart chart{"Scala-locatie: √|rez. standardizat| fata de calculat", {}, {}};
  for (const ObservationDiagnostics& row : d.Rows) {
    if (row.StandardizedResidual) {
      Add(chart, row.Fitted, std::sqrt(std::fabs(*row.StandardizedResidual)), row.Row);
    }
  }
  return chart;
}

// r = ±√(D p (1 - h) / h) for h from where it reaches past the largest
// |r| to the largest leverage.
void AddCookContours(DiagnosticChart& chart, const FitDiagnostics& d) {
  double largestH = 0;
  double largestR = 0;
  for (const DiagnosticPoint& point : chart.Points) {
    largestH = std::max(largestH, point.at.x);
    largestR = std::max(largestR, std::fabs(point.at.y));
  }
  const double reach = std::max(largestR * kContourReach, 1.0);
  if (!(largestH > 0 && largestH < 1)) return;
  for (double level : kCookContours) {
    const double scale = level * d.Parameters;
    const double first = scale / (scale + reach * reach);
    if (first >= largestH) continue;
    for (double sign : {1.0, -1.0}) {
      ChartLine line{{}, true};
      for (int k = 0; k <= kContourSamples; ++k) {
        const double h = first + (largestH - first) * k / kContourSamples;
        line.Points.push_back({h, sign * std::sqrt(scale * (1 - h) / h)});
      }
      chart.Lines.push_back(line);
    }
  }
}

DiagnosticChart ResidualsAgainstLeverage(const FitDiagnostics& d) {
  DiagnosticChart chart{"Rez. standardizate fata de levier, Cook 0,5 si 1", {}, {}};
  for (const ObservationDiagnostics& row : d.Rows) {
    if (row.StandardizedResidual && row.Leverage) {
      Add(chart, *row.Leverage, *row.StandardizedResidual, row.Row);
    }
  }
  AddLineAcross(chart, 0, 0, false);
  AddCookContours(chart, d);
  return chart;
}

DiagnosticChart ObservedAgainstFitted(const FitDiagnostics& d) {
  DiagnosticChart chart{"Valori masurate fata de valorile calculate", {}, {}};
  for (const ObservationDiagnostics& row : d.Rows) Add(chart, row.Fitted, row.Observed, row.Row);
  AddLineAcross(chart, 1, 0, false);
  return chart;
}

}  // namespace

std::vector<DiagnosticChart> DiagnosticCharts(const FitDiagnostics& d, bool observedChart) {
  std::vector<DiagnosticChart> charts = {ResidualsAgainstFitted(d), NormalQuantiles(d),
                                         ScaleLocation(d), ResidualsAgainstLeverage(d)};
  if (observedChart) charts.push_back(ObservedAgainstFitted(d));
  return charts;
}
