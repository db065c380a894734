// SPDX-License-Identifier: GPL-3.0-or-later
// regfit predict end to end: forward values and intervals of the published
// straight-line calibration against the textbook formulas, its unknowns read
// backwards with their inverse-regression limits, the same names in --json,
// rows of input values for multi, the reports written as poly and multi
// write them, and the refusals of bad values with their line.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/cli/regfitcommand.h"

namespace {

using nlohmann::json;

// Miller and Miller's fluorescence standards: a = 1.517857..., b = 1.930357...
// (Sxy = 216.2, Sxx = 112, x̄ = 6, ȳ = 13.1), s = 0.4328477..., t(0.975, 5).
constexpr const char* kStandards = "0 2.1\n2 5.0\n4 9.0\n6 12.6\n8 17.3\n10 21.0\n12 24.7\n";
// Five degrees of freedom are the seven standards less the two coefficients of the line.
constexpr double kT5 = 2.5705818356363146;
// The slope comes first because the intercept uses it: 216.2 / 112 = 1.930357, then 13.1 -
// 1.930357 * 6 = 1.517857.
const double kB = 216.2 / 112, kA = 13.1 - kB * 6;

// Works out s without the program: the squared residuals about the line are summed and divided by
// 5, not 7, before the root. The arrays repeat the points of kStandards as numbers, so the two
// must change together, along with the sums behind kA and kB.
double StandardError() {
  const double x[] = {0, 2, 4, 6, 8, 10, 12}, y[] = {2.1, 5.0, 9.0, 12.6, 17.3, 21.0, 24.7};
  double sse = 0;
  for (int i = 0; i < 7; ++i) sse += (y[i] - kA - kB * x[i]) * (y[i] - kA - kB * x[i]);
  return std::sqrt(sse / 5);
}

// Arguments given to Run begin with poly or multi, as the predict command is already set here. The
// standards are written before each test, so a test may count on standards.txt being there.
class PredictCommand : public RegfitCommand {
 protected:
  PredictCommand() : RegfitCommand("predict") {}
  void SetUp() override { WriteFile("standards.txt", kStandards); }
};

// A missing column makes at() throw, and a cell such as "n/a" makes stod throw, so neither can
// pass as a number.
double Cell(const std::map<std::string, std::string>& row, const std::string& name) {
  return std::stod(row.at(name));
}

TEST_F(PredictCommand, ForwardValuesWithBothIntervalsAndExtrapolationMarked) {
  // One value lies inside the span of the standards, one exactly on its upper end and one beyond
  // it.
  const Outcome o = Run("poly --degree 1 standards.txt --at 3,12,15.5");
  ASSERT_EQ(o.status, 0) << o.err;
  const StatsOutput out = ReadStatsOutput(o.out, {"predictions"});
  EXPECT_EQ(out.lines.at("interval_basis"), "estimated");
  EXPECT_EQ(out.lines.at("residual_df"), "5");
  EXPECT_EQ(out.lines.at("x_min"), "0");
  EXPECT_EQ(out.lines.at("x_max"), "12");
  const auto& rows = out.tables.at("predictions");
  ASSERT_EQ(rows.size(), 3u);
  const double s = StandardError();
  const double xs[] = {3, 12, 15.5};
  for (size_t i = 0; i < rows.size(); ++i) {
    const double x = xs[i];
    // The leverage grows with the distance from the mean x of 6: at 3 it is 1/7 + 9/112 = 0.223,
    // at 15.5 it is 1/7 + 90.25/112 = 0.949.
    const double lever = 1.0 / 7 + (x - 6) * (x - 6) / 112;
    const double fitted = kA + kB * x;
    EXPECT_NEAR(Cell(rows[i], "x"), x, 0);
    EXPECT_NEAR(Cell(rows[i], "fitted"), fitted, 1e-13);
    EXPECT_NEAR(Cell(rows[i], "ci_lower"), fitted - kT5 * s * std::sqrt(lever), 1e-13);
    EXPECT_NEAR(Cell(rows[i], "ci_upper"), fitted + kT5 * s * std::sqrt(lever), 1e-13);
    // The prediction interval adds 1 under the root for the scatter of a single new reading, so it
    // is wider than the confidence interval at the same x.
    EXPECT_NEAR(Cell(rows[i], "pi_lower"), fitted - kT5 * s * std::sqrt(1 + lever), 1e-13);
    EXPECT_NEAR(Cell(rows[i], "pi_upper"), fitted + kT5 * s * std::sqrt(1 + lever), 1e-13);
    // The ends of the span count as inside: 12 equals x_max and gets "no", and only 15.5 gets
    // "yes".
    EXPECT_EQ(rows[i].at("extrapolation"), i == 2 ? "yes" : "no");
  }
}

// The unknowns of the worked example: 0.72, 6.21 and 11.13 pg/ml; the ends
// solve (y0 - a - b·x)² = t²s²(1/k + 1/n + (x - x̄)²/Sxx).
TEST_F(PredictCommand, UnknownsReadBackwardsWithTheirLimitsInPlainAndJson) {
  const double s = StandardError();
  // Solves the equation above for u = x - 6, which turns it into qa·u² + qb·u + qc = 0, and adds 6
  // again at the end. With these data qa is positive, so the smaller root comes first and is the
  // lower limit. For y0 = 13.5 and k = 1 the limits are about 5.59 and 6.83, around x = 6.21.
  auto ends = [&](double y0, int k) {
    const double T = kT5 * kT5 * s * s, Y = y0 - 13.1;
    const double qa = kB * kB - T / 112, qb = -2 * Y * kB, qc = Y * Y - T * (1.0 / k + 1.0 / 7);
    const double root = std::sqrt(qb * qb - 4 * qa * qc);
    return std::pair{6 + (-qb - root) / (2 * qa), 6 + (-qb + root) / (2 * qa)};
  };
  const Outcome o = Run("poly --degree 1 standards.txt --inverse 2.9,13.5,23.0");
  ASSERT_EQ(o.status, 0) << o.err;
  const StatsOutput out = ReadStatsOutput(o.out, {"inverse"});
  const auto& rows = out.tables.at("inverse");
  ASSERT_EQ(rows.size(), 3u);
  const double ys[] = {2.9, 13.5, 23.0}, published[] = {0.72, 6.21, 11.13};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i].at("status"), "found");
    EXPECT_EQ(rows[i].at("solutions"), "1");
    EXPECT_NEAR(Cell(rows[i], "x"), (ys[i] - kA) / kB, 1e-13);
    // The published values have two decimals, so half a unit of the last one is allowed.
    EXPECT_NEAR(Cell(rows[i], "x"), published[i], 0.005);
    EXPECT_NEAR(Cell(rows[i], "x_lower"), ends(ys[i], 1).first, 1e-12);
    EXPECT_NEAR(Cell(rows[i], "x_upper"), ends(ys[i], 1).second, 1e-12);
    EXPECT_EQ(rows[i].at("lower_open"), "no");
  }
  // Four readings put 1/4 in place of 1 in the limits and narrow them. A y of 40 would need x near
  // 19.9, past the last standard at 12, so it has no solution to report.
  const Outcome j = Run("poly --degree 1 standards.txt --inverse 13.5,40 --replicates 4 --json");
  ASSERT_EQ(j.status, 0) << j.err;
  const json doc = json::parse(j.out);
  EXPECT_EQ(doc["command"], "predict poly");
  EXPECT_EQ(doc["interval_basis"], "estimated");
  EXPECT_NEAR(doc["t_quantile"].get<double>(), kT5, 1e-14);
  const json& found = doc["inverse"][0];
  EXPECT_EQ(found["replicates"], 4);
  EXPECT_NEAR(found["solutions"][0]["x_lower"].get<double>(), ends(13.5, 4).first, 1e-12);
  EXPECT_NEAR(found["solutions"][0]["x_upper"].get<double>(), ends(13.5, 4).second, 1e-12);
  EXPECT_EQ(doc["inverse"][1]["status"], "none_in_range");
  EXPECT_TRUE(doc["inverse"][1]["solutions"].empty());
}

TEST_F(PredictCommand, ReportsWrittenAsPolyAndMultiWriteThem) {
  ASSERT_EQ(Run("poly --degree 2 standards.txt --at 1 --out-dir .").status, 0);
  const std::string report = ReadFile("reg1_dat.dat"), table = ReadFile("reg2_dat.dat");
  // This run writes the same two file names, so the texts of the first run had to be read before
  // it.
  ASSERT_EQ(RunProgram("poly --degree 2 standards.txt").status, 0);
  EXPECT_EQ(ReadFile("reg1_dat.dat"), report);
  EXPECT_EQ(ReadFile("reg2_dat.dat"), table);
  // Two empty texts would also have compared equal.
  EXPECT_FALSE(report.empty());
}

// Points on a line asked at degree 2: the report keeps degree 1, and the
// predictions say that they use it.
TEST_F(PredictCommand, TellsTheDegreeUsedWithANoteWhenTheReportChoseAnother) {
  WriteFile("line.txt", "0 1\n1 3\n2 5\n3 7\n");
  const std::string note =
      "Predictiile folosesc gradul 1, pe care l-a ales raportul, nu gradul 2 cerut.";
  const Outcome o = Run("poly --degree 2 line.txt --at 1");
  ASSERT_EQ(o.status, 0) << o.err;
  const StatsOutput out = ReadStatsOutput(o.out, {"predictions"});
  EXPECT_EQ(out.lines.at("degree_asked"), "2");
  EXPECT_EQ(out.lines.at("degree"), "1");
  EXPECT_EQ(out.lines.at("degree_note"), note);
  // The note must read the same in JSON and for a backward reading as it does for forward values.
  const json doc = json::parse(Run("poly --degree 2 line.txt --inverse 3 --json").out);
  EXPECT_EQ(doc["degree"], 1);
  EXPECT_EQ(doc["degree_note"], note);
  const StatsOutput asked =
      ReadStatsOutput(Run("poly --degree 1 line.txt --at 1").out, {"predictions"});
  EXPECT_EQ(asked.lines.at("degree"), "1");
  // When the degree asked is the degree used, the line is left out altogether.
  EXPECT_EQ(asked.lines.count("degree_note"), 0u);
}

// Rows of two inputs, one of them outside its column's span.
TEST_F(PredictCommand, MultiPredictsRowsOfInputValues) {
  WriteFile("table.txt", "1 2 3.1\n2 1 3.9\n3 4 7.2\n4 3 7.8\n5 6 11.1\n6 5 11.9\n");
  // The blank line between the rows gives no prediction, so two are expected. In the second row x1
  // = 7 lies past the column's largest value, 6, while x2 = 1 is still within its own span; one
  // input outside is enough to mark the row.
  WriteFile("rows.txt", "2.5 2.5\n\n7 1\n");
  const Outcome o = Run("multi --output 3 --inputs 1,2 table.txt --at-file rows.txt --json");
  ASSERT_EQ(o.status, 0) << o.err;
  const json doc = json::parse(o.out);
  EXPECT_EQ(doc["command"], "predict multi");
  EXPECT_EQ(doc["parameters"], json::array({1, 2}));
  ASSERT_EQ(doc["predictions"].size(), 2u);
  const json& first = doc["predictions"][0];
  EXPECT_EQ(first["x1"], 2.5);
  EXPECT_LT(first["ci_lower"].get<double>(), first["fitted"].get<double>());
  // Together with the check before it this fixes the order of the lower ends: prediction,
  // confidence, fitted value.
  EXPECT_LT(first["pi_lower"].get<double>(), first["ci_lower"].get<double>());
  EXPECT_EQ(first["extrapolation"], false);
  EXPECT_EQ(doc["predictions"][1]["extrapolation"], true);
  EXPECT_TRUE(Exists("regdat1.dat") && Exists("regdat2.dat"));
  // The same request without --json must give the same fitted value in its table.
  const Outcome plain = Run("multi --output 3 --inputs 1,2 table.txt --at-file rows.txt");
  const StatsOutput out = ReadStatsOutput(plain.out, {"predictions"});
  const auto& rows = out.tables.at("predictions");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NEAR(Cell(rows[0], "fitted"), first["fitted"].get<double>(), 1e-14);
}

TEST_F(PredictCommand, BadValuesRefusedWithTheirLineAndNothingWritten) {
  WriteFile("values.txt", "1\n2\n1,5\n");
  struct Refusal {
    std::string arguments, message;
  };
  for (const Refusal& r : {Refusal{"--at-file values.txt", "Linia 3: caracter nepermis"},
                           Refusal{"--at 1,2,3e2", "Valoarea 3: caracter nepermis"},
                           Refusal{"--at 1,--2", "Valoarea 2: \"--2\" nu este un numar"},
                           Refusal{"--inverse 4 --replicates 0", "Numarul de citiri repetate"},
                           Refusal{"--at-file missing.txt", "File not found"}}) {
    const Outcome o = Run("poly --degree 1 standards.txt " + r.arguments);
    EXPECT_EQ(o.status, 1) << r.arguments;
    // rfind from position 0 tests only the beginning, so the rest of the message may vary.
    EXPECT_EQ(o.err.rfind(r.message, 0), 0u) << r.arguments << ": " << o.err;
    EXPECT_FALSE(Exists("reg1_dat.dat")) << r.arguments;
  }
  // With --json the refusal is read from standard output under "refused", and the status stays 1.
  const Outcome j = Run("poly --degree 1 standards.txt --at-file values.txt --json");
  EXPECT_EQ(j.status, 1);
  EXPECT_EQ(json::parse(j.out)["refused"].get<std::string>().rfind("Linia 3: ", 0), 0u);
  // Requests that are wrong in form end with status 2 instead of 1: no values to predict at,
  // forward and backward together, replicates without a backward reading, or a command other than
  // poly and multi.
  for (const char* usage :
       {"poly --degree 1 standards.txt", "poly --degree 1 standards.txt --at 1 --inverse 2",
        "poly --degree 1 standards.txt --at 1 --replicates 2",
        "multi --output 1 --inputs 2 standards.txt", "line standards.txt"}) {
    EXPECT_EQ(Run(usage).status, 2) << usage;
  }
}

TEST_F(PredictCommand, UndefinedIntervalsStated) {
  // Two points fix the line y = -0.5 + 2.5x exactly, leaving 2 - 2 = 0 degrees of freedom and
  // nothing to estimate the scatter from.
  WriteFile("two.txt", "1 2\n3 7\n");
  // Asking for both directions at once is a usage error, even with --json, so each is run
  // separately below.
  const Outcome o = Run("poly --degree 1 two.txt --at 2 --inverse 4 --json");
  EXPECT_EQ(o.status, 2);
  const Outcome forward = Run("poly --degree 1 two.txt --at 2");
  ASSERT_EQ(forward.status, 0) << forward.err;
  const StatsOutput out = ReadStatsOutput(forward.out, {"predictions"});
  EXPECT_EQ(out.lines.at("interval_basis"), "no_residual_df");
  EXPECT_EQ(out.lines.at("interval_note").rfind("Nu raman grade de libertate", 0), 0u);
  const auto& row = out.tables.at("predictions").at(0);
  // The fitted value itself is still defined: -0.5 + 2.5 * 2 = 4.5. Only the interval ends become
  // "n/a".
  EXPECT_NEAR(Cell(row, "fitted"), 4.5, 1e-15);
  EXPECT_EQ(row.at("ci_lower"), "n/a");
  EXPECT_EQ(row.at("pi_upper"), "n/a");
  const Outcome inverse = Run("poly --degree 1 two.txt --inverse 4.5,100 --json");
  const json doc = json::parse(inverse.out);
  EXPECT_EQ(doc["interval_basis"], "no_residual_df");
  EXPECT_TRUE(doc["residual_standard_error"].is_null());
  // Reading 4.5 backwards returns to x = 2, with null for the missing limit; 100 would need x =
  // 40.2, outside the span from 1 to 3.
  EXPECT_NEAR(doc["inverse"][0]["solutions"][0]["x"].get<double>(), 2, 1e-15);
  EXPECT_TRUE(doc["inverse"][0]["solutions"][0]["x_lower"].is_null());
  EXPECT_EQ(doc["inverse"][0]["solutions"][0]["lower_open"], false);
  EXPECT_EQ(doc["inverse"][1]["status"], "none_in_range");
}

}  // namespace

// The model is chosen by the same steps as regfit multi's, so a selection
// that cannot be estimated is refused before anything is written.
TEST_F(PredictCommand, MultiRefusesASelectionThatCannotBeEstimated) {
  // The fourth column is exactly twice the first, so inputs 1 and 4 cannot be told apart, and
  // column 3 is the output.
  WriteFile("table.txt", "1 2 3.1 2\n2 1 3.9 4\n3 4 7.2 6\n4 3 7.8 8\n5 6 11.1 10\n6 5 11.9 12\n");
  // Two values suit either selection of two inputs, so the row itself gives no cause for refusal.
  WriteFile("rows.txt", "1 1\n");
  struct Case {
    const char* inputs;
    const char* message;
  };
  for (const Case& c :
       {Case{"1,3", "Parametrul 3 este iesirea si nu poate fi si intrare."},
        Case{"1,4",
             "Intrarea x2 (parametrul 4) este o combinatie liniara exacta a intrarii x1 "
             "(parametrul 1)."}}) {
    const Outcome o =
        Run(std::string("multi --output 3 --inputs ") + c.inputs + " table.txt --at-file rows.txt");
    EXPECT_EQ(o.status, 1) << c.inputs;
    // Both streams are searched together, so the test fixes the words but not the stream they
    // appear on.
    EXPECT_NE((o.out + o.err).find(c.message), std::string::npos) << c.inputs << ": " << o.err;
    EXPECT_FALSE(Exists("regdat1.dat") || Exists("regdat2.dat")) << c.inputs;
  }
}
