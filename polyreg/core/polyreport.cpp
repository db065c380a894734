// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/polyreport.h"

#include <algorithm>
#include <cmath>

#include "polyreg/core/curve.h"
#include "polyreg/core/degreetable.h"
#include "polyreg/core/messages.h"
#include "polyreg/core/resultcharts.h"
#include "polyreg/core/shownfit.h"
#include "shared/numbers/numberformats.h"
#include "shared/present/reportblocks.h"
#include "shared/present/statisticstables.h"

namespace {

// The width of the report file's numbers.
constexpr int kReportNumberWidth = 16;

// Points 1 .. count that a double can hold.
ReportSeries SeriesOf(const std::string& name, ReportSeriesKind kind, const PointArray& x,
                      const PointArray& y, int32_t count) {
  ReportSeries series{name, kind, {}};
  for (int32_t i = 1; i <= count; ++i) {
    const double px = static_cast<double>(x[i]);
    const double py = static_cast<double>(y[i]);
    if (std::isfinite(px) && std::isfinite(py)) series.Points.push_back({px, py});
  }
  return series;
}

void AddReport(ReportDocument& document, const PolyState& state, int32_t g) {
  document.AddParagraph("Gradul polinomului de regresie = " + std::to_string(g));
  const long double sigma = std::sqrt(state.ResidualSum[g] / (state.PointCount - 1));
  std::vector<std::string> coefficients;
  for (int32_t j = 1; j <= g + 1; ++j) {
    coefficients.push_back(Unpadded(FormatRealWidth(state.CoefTable(g, j), kReportNumberWidth)));
  }
  AddReportCoefficients(document, Unpadded(FormatRealWidth(sigma, kReportNumberWidth)),
                        coefficients);
}

ReportChart ResultsChart(const PolyState& state, const ShownCharts& charts) {
  ReportChart chart{"Grafic rezultate", "x", "y", {}};
  const bool both = charts.ReportCurveBeside;
  if (charts.BandSamples > 0) {
    chart.Series.push_back(SeriesOf("Banda de incredere 95 %", ReportSeriesKind::BandEdge,
                                    state.CurveX, charts.BandLower, charts.BandSamples));
    chart.Series.push_back(SeriesOf("", ReportSeriesKind::BandEdge, state.CurveX, charts.BandUpper,
                                    charts.BandSamples));
  }
  if (both) {
    chart.Series.push_back(SeriesOf(kReportCurveName, ReportSeriesKind::DashedLine, state.CurveX,
                                    state.CurveY, kCurveSampleCount));
  }
  chart.Series.push_back(SeriesOf(both ? kExactCurveName : "", ReportSeriesKind::Line, state.CurveX,
                                  charts.CurveY, kCurveSampleCount));
  chart.Series.push_back(
      SeriesOf("", ReportSeriesKind::Points, state.XData, state.YData, state.PointCount));
  return chart;
}

// The residuals at the points' x, with the zero line from the first x to
// the last.
ReportChart ResidualChart(const PolyState& state, const ShownCharts& charts) {
  ReportChart chart{"Reziduuri", "x", "reziduu", {}};
  ReportSeries points =
      SeriesOf("", ReportSeriesKind::Points, state.XData, charts.Residuals, state.PointCount);
  if (!points.Points.empty()) {
    const auto [low, high] =
        std::minmax_element(points.Points.begin(), points.Points.end(),
                            [](const ChartPoint& a, const ChartPoint& b) { return a.x < b.x; });
    chart.Series.push_back({"", ReportSeriesKind::Line, {{low->x, 0}, {high->x, 0}}});
  }
  chart.Series.push_back(points);
  return chart;
}

void AddStatistics(ReportDocument& document, const DegreeComparison& comparison,
                   const PolyFitStatistics& fit, char separator) {
  document.AddHeading("Statistica");
  document.AddParagraph("Gradul raportat: " + std::to_string(comparison.ReportedDegree));
  AddModelLines(document, fit, separator, "puncte");
  document.AddTable(ReportTableOf(CoefficientTable(fit, separator)));
  document.AddTable(ReportTableOf(VarianceTable(fit, separator)));
  document.AddTable(ReportTableOf(DegreeTable(comparison, separator)));
  // A lower degree clearly better is already told, more strongly.
  if (comparison.SimplerDegree != 0 && comparison.BetterDegree == 0) {
    document.AddParagraph(SimplerDegreeHint(comparison.SimplerDegree));
  }
}

}  // namespace

ReportDocument PolyReport(const PolyState& state, const DegreeComparison& comparison,
                          const ReportOrigin& origin, char decimalSeparator) {
  ReportDocument document = StartReport("polyreg", kProgramTitle, origin);
  const ShownFit shown = ChooseShownFit(comparison);
  document.AddHeading("Raportul regresiei");
  AddReport(document, state, comparison.ReportedDegree);
  if (const std::string line = ShownFitText(shown, comparison, decimalSeparator); !line.empty()) {
    document.AddWarning(line);
  }
  const ShownCharts charts = ComputeShownCharts(state, shown);
  document.AddChart(ResultsChart(state, charts));
  document.AddChart(ResidualChart(state, charts));
  AddStatistics(document, comparison, shown.Statistics, decimalSeparator);
  return document;
}
