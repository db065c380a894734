// SPDX-License-Identifier: GPL-3.0-or-later
// The degree note and the one fit the window shows, on the data that once
// made the report's arithmetic choose a worse degree or lose its digits:
// hourly Unix timestamps, x far from zero, years, a clean quadratic, and a
// line fitted to degree 5 where the lower degree is clearly better.
#include "polyreg/core/shownfit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "polyreg/core/readpoints.h"
#include "tests/polyreg_core/fitfixture.h"
#include "tests/support/reprodata.h"

namespace {

struct ShownCase {
  const char* name;
  std::string file;  // a file of the repro folder (*.txt), or the points themselves
  int m;
  int reported;
  int better;  // the degree of the note, 0 for none
  std::string note;
  ShownFitCause cause;
  int shownDegree;
};

std::string LineOnDegreeFive() {
  std::string points;
  for (int i = 0; i < 40; ++i) {
    const int noise = (i * 7919) % 23 - 11;
    points += std::to_string(i) + " " + std::to_string(3 + 2 * i) + "." +
              std::to_string(100 + noise) + "\n";
  }
  return points;
}

class ShownFitTest : public FitTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownFitTest, NamesTheBetterDegreeAndShowsOneFit) {
  const ShownCase& c = GetParam();
  std::string points = c.file;
  if (points.ends_with(".txt")) {
    const std::optional<std::string> repro = ReproFile(c.file);
    if (!repro) GTEST_SKIP() << "no " << c.file << " in " REPRO_DIR;
    points = *repro;
  }
  WriteFile("points.txt", points);
  ReadPoints("points.txt", state.PointCount, state.XData, state.YData, state.XText, state.YText);
  state.PolyDegree = c.m;
  FitPolynomial(state, c.m, state.PointCount, state.XData, state.YData, "reg1_dat.dat",
                "reg2_dat.dat");
  const DegreeComparison comparison = CompareDegrees(state, c.m);
  EXPECT_EQ(comparison.ReportedDegree, c.reported);
  EXPECT_EQ(comparison.BetterDegree, c.better);
  const std::string note = DegreeNote(comparison, '.');
  EXPECT_EQ(note.substr(0, c.note.size()), c.note);
  EXPECT_EQ(note.empty(), c.note.empty()) << note;
  const ShownFit shown = ChooseShownFit(comparison);
  EXPECT_EQ(shown.Cause, c.cause);
  EXPECT_EQ(shown.Statistics.Degree, c.shownDegree);
  const std::string line = ShownFitText(shown, comparison, ',');
  EXPECT_EQ(line.find("Fereastra arata polinomul exact de gradul " + std::to_string(c.shownDegree) +
                      " (curba exacta)") != std::string::npos,
            shown.Exact())
      << line;
  if (!shown.Exact()) return;
  // The exact curve and residuals: y - ŷ at every point, ŷ on the curve.
  PointArray residuals;
  ExactResiduals(shown.Statistics, residuals);
  long double squares = 0;
  for (int i = 1; i <= state.PointCount; ++i) {
    const double onCurve = ExactCurveValue(shown.Statistics, static_cast<double>(state.XData[i]));
    EXPECT_NEAR(state.YData[i] - onCurve, residuals[i], 1e-9 * std::fabs(state.YData[i]));
    squares += residuals[i] * residuals[i];
  }
  EXPECT_NEAR(squares, *shown.Statistics.Residual.SumOfSquares,
              1e-12L * *shown.Statistics.Residual.SumOfSquares);
}

INSTANTIATE_TEST_SUITE_P(
    Repro, ShownFitTest,
    ::testing::Values(
        // The report's arithmetic drops to degree 1; the exact parabola is
        // shown, and the note says so in the words.
        ShownCase{"StampsHourly", "stamps-hourly.txt", 2, 1, 2,
                  "Gradul 2 descrie datele mult mai bine (SSR 2.65386 fata de 12152.3); "
                  "raportul a ales gradul 1 din cauza pierderii de precizie. Centrati si "
                  "scalati x.",
                  ShownFitCause::BetterDegree, 2},
        // The report keeps degree 2 but its a0 loses digits.
        ShownCase{"Offset", "offset.txt", 2, 2, 0, "", ShownFitCause::ReportDigits, 2},
        // Degree 3 reported of 5 asked, with digits lost; degree 5 is not
        // clearly better, so the exact cubic is shown.
        ShownCase{"Years", "years.txt", 5, 3, 0, "", ShownFitCause::ReportDigits, 3},
        ShownCase{"Clean", "-3 11\n-2 6\n-1 3.5\n0 2\n1 1.5\n2 2\n3 3.5\n", 2, 2, 0, "",
                  ShownFitCause::Report, 2},
        // Noise on a line: the report's rule takes degree 5; the note points
        // down, and the window keeps the report's fit.
        ShownCase{"LineAtDegreeFive", LineOnDegreeFive(), 5, 5, 1,
                  "Gradul 1 descrie datele mult mai bine (BIC ", ShownFitCause::Report, 5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
