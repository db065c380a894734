// SPDX-License-Identifier: GPL-3.0-or-later
// The report of a polyreg run as the window shows it, after the window's
// steps: the report's numbers as its file has them, the shown fit's
// statistics, the charts as data, and the columns aligned by their cells.
#include "polyreg/core/polyreport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "polyreg/core/curve.h"
#include "polyreg/core/degreecomparison.h"
#include "polyreg/core/loadpointfile.h"
#include "polyreg/core/messages.h"
#include "polyreg/core/resulttable.h"
#include "polyreg/core/shownfit.h"
#include "shared/present/fitmessages.h"
#include "shared/present/statisticstables.h"
#include "tests/polyreg_core/fitfixture.h"
#include "tests/support/certified.h"

namespace {

class PolyReportTest : public FitTest {
 protected:
  // The window's run on the file: fit, table read back, report's curve.
  ReportDocument Run(const std::string& path, int m, char separator = ',') {
    const DataFileLoad load = LoadPointFile(path, state);
    EXPECT_FALSE(load.Refusal);
    state.PolyDegree = m;
    FitPolynomial(state, m, state.PointCount, state.XData, state.YData, "reg1_dat.dat",
                  "reg2_dat.dat");
    ReadResultTable("reg2_dat.dat", state.PointCount, state.TabX, state.TabY, state.TabYc,
                    state.TabDev);
    const CurveSpan span = CurveSpanOf(state.XData, state.PointCount);
    SampleCurve(
        span.first, span.last, kCurveSampleCount, [&](double x) { return PolyValue(state, x); },
        state.CurveX, state.CurveY);
    comparison = CompareDegrees(state, m);
    return PolyReport(state, comparison, {path, 1767225600, load.Warnings}, separator);
  }

  static const ReportBlock& Find(const ReportDocument& d, ReportBlockKind kind,
                                 const std::string& name) {
    for (const ReportBlock& b : d.Blocks) {
      if (b.Kind != kind) continue;
      if (b.Text == name || b.Table.Caption == name || b.Chart.Title == name) return b;
    }
    ADD_FAILURE() << "no block " << name;
    static const ReportBlock none;
    return none;
  }

  DegreeComparison comparison;
};

TEST_F(PolyReportTest, NorrisHoldsTheReportAndTheShownFit) {
  SKIP_WITHOUT_NIST_DATA();
  setenv("TZ", "UTC", 1);
  tzset();
  const ReportDocument d = Run(std::string(NIST_DIR) + "/Norris.txt", 1);
  EXPECT_EQ(d.Program, "polyreg");
  EXPECT_EQ(d.Title, kProgramTitle);
  EXPECT_EQ(d.DataFile, "Norris.txt");
  EXPECT_EQ(d.RunTime, "01.01.2026 00:00");
  // The report's coefficients and deviation as the report file writes them.
  const std::string report = Report();
  const ReportTable& own =
      Find(d, ReportBlockKind::Table, "Coeficientii polinomului de regresie").Table;
  ASSERT_EQ(own.Rows.size(), 2u);
  for (const auto& row : own.Rows) {
    EXPECT_NE(report.find(row[0] + " = " + std::string(16 - row[1].size(), ' ') + row[1] + "\r\n"),
              std::string::npos)
        << row[1] << " in\n"
        << report;
  }
  // The statistics of the fit shown, with the window's decimal separator.
  const ShownFit shown = ChooseShownFit(comparison);
  const ReportTable& coefficients = Find(d, ReportBlockKind::Table, "Coeficientii regresiei").Table;
  EXPECT_EQ(coefficients.Rows, CoefficientTable(shown.Statistics, ',').Rows);
  EXPECT_EQ(coefficients.Align,
            (std::vector<ReportAlign>{ReportAlign::Left, ReportAlign::Right, ReportAlign::Right,
                                      ReportAlign::Right, ReportAlign::Right, ReportAlign::Right,
                                      ReportAlign::Right}));
  EXPECT_NE(coefficients.Rows[0][1].find(','), std::string::npos);
  const ReportTable& anova = Find(d, ReportBlockKind::Table, "Analiza variantei (ANOVA)").Table;
  EXPECT_EQ(anova.Align[0], ReportAlign::Left);
  EXPECT_EQ(anova.Align[2], ReportAlign::Right);  // whole degrees of freedom
  EXPECT_EQ(anova.Align[4], ReportAlign::Right);  // F on one row, empty below
  // The results chart: the band's two edges at the curve's x, the curve,
  // every point; the residuals at every point with their zero line.
  const ReportChart& chart = Find(d, ReportBlockKind::Chart, "Grafic rezultate").Chart;
  ASSERT_EQ(chart.Series.size(), 4u);
  EXPECT_EQ(chart.Series[0].Kind, ReportSeriesKind::BandEdge);
  EXPECT_EQ(chart.Series[1].Kind, ReportSeriesKind::BandEdge);
  EXPECT_EQ(chart.Series[0].Points.size(), static_cast<size_t>(kCurveSampleCount));
  EXPECT_LT(chart.Series[0].Points[50].y, chart.Series[1].Points[50].y);
  EXPECT_EQ(chart.Series[2].Kind, ReportSeriesKind::Line);
  EXPECT_EQ(chart.Series[3].Points.size(), 36u);
  const ReportChart& residuals = Find(d, ReportBlockKind::Chart, "Reziduuri").Chart;
  EXPECT_EQ(residuals.Series.back().Points.size(), 36u);
  EXPECT_DOUBLE_EQ(residuals.Series.front().Points.front().y, 0);
}

// Years as x at degree 5 lose the report's digits: the window shows the
// exact fit with the report's curve beside it, says why under the report,
// and the precision check's warning stands out.
TEST_F(PolyReportTest, AnExactFitShownHasTheReportCurveBesideIt) {
  std::string points;
  for (int year = 1990; year <= 2020; ++year) {
    const int noise = (year * 7919) % 13 - 6;
    points += std::to_string(year) + " " + std::to_string(year * 3 + noise) + ".5\n";
  }
  WriteFile("years.txt", points);
  const ReportDocument d = Run("years.txt", 5);
  const ShownFit shown = ChooseShownFit(comparison);
  ASSERT_TRUE(shown.Exact());
  const ReportBlock& why = Find(d, ReportBlockKind::Warning, ShownFitText(shown, comparison, ','));
  EXPECT_FALSE(why.Text.empty());
  const ReportChart& chart = Find(d, ReportBlockKind::Chart, "Grafic rezultate").Chart;
  bool reportCurve = false;
  for (const ReportSeries& s : chart.Series) {
    reportCurve |= s.Name == kReportCurveName && s.Kind == ReportSeriesKind::DashedLine;
  }
  EXPECT_TRUE(reportCurve);
  if (shown.Statistics.Precision.DigitsLost()) {
    Find(d, ReportBlockKind::Warning, PrecisionText(shown.Statistics.Precision));
  }
}

}  // namespace
