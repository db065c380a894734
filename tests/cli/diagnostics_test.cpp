// SPDX-License-Identifier: GPL-3.0-or-later
// regfit --diagnostics: the three test lines and the observations table in
// the --stats style, alone or after the statistics, and the same values in
// the --json document, with n/a (null) and the reason where the data leave
// a value undefined.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/cli/regfitcommand.h"

namespace {

using nlohmann::json;

class PolyDiagnostics : public RegfitCommand {
 protected:
  PolyDiagnostics() : RegfitCommand("poly") {}
};

class MultiDiagnostics : public RegfitCommand {
 protected:
  MultiDiagnostics() : RegfitCommand("multi") {}
};

double Number(const std::string& text) {
  return std::stod(text);
}

// The line through (0, 1), (1, 3), (2, 2), (3, 5): residuals -0.1, 0.8,
// -1.3, 0.6 (SSE 2.7, s² = 1.35), leverages 1/4 + (x - 1.5)²/5 = 0.7, 0.3,
// 0.3, 0.7; Durbin-Watson (0.9² + 2.1² + 1.9²) / 2.7 = 8.83 / 2.7; the
// standardized residual of point 3 is -1.3 / √(1.35 · 0.7).
TEST_F(PolyDiagnostics, PrintsTheTestsAndTheObservations) {
  WriteFile("line.txt", "0 1\n1 3\n2 2\n3 5\n");
  for (const char* options : {"--diagnostics", "--stats --diagnostics"}) {
    const Outcome r = Run(std::string("--degree 1 ") + options + " line.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    const StatsOutput out =
        ReadStatsOutput(r.out.substr(AsPrinted(ReadFile("reg1_dat.dat")).size()),
                        {"coefficients", "anova", "degrees", "observations"});
    EXPECT_EQ(out.lines.count("R2"), std::string(options).find("--stats") == 0 ? 1u : 0u);
    EXPECT_NEAR(Number(out.lines.at("durbin_watson")), 8.83 / 2.7, 1e-15);
    EXPECT_EQ(out.lines.at("breusch_pagan_df"), "1");
    EXPECT_EQ(out.lines.at("leverage_limit"), "1");
    ASSERT_TRUE(out.lines.count("shapiro_wilk_w") && out.lines.count("shapiro_wilk_p_value"));
    const auto& rows = out.tables.at("observations");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2].at("row"), "3");
    EXPECT_NEAR(Number(rows[2].at("residual")), -1.3, 1e-15);
    EXPECT_NEAR(Number(rows[2].at("leverage")), 0.3, 1e-16);
    EXPECT_NEAR(Number(rows[2].at("standardized_residual")), -1.3 / std::sqrt(1.35 * 0.7), 1e-15);
    for (const auto& row : rows) {
      EXPECT_EQ(row.at("outlier"), "no");
      EXPECT_EQ(row.at("high_leverage"), "no");
    }
    // Cook's distance of point 3, r² · 0.3 / (2 · 0.7) = 0.383, is under 4/n = 1.
    EXPECT_EQ(rows[2].at("influential"), "no");
  }
}

// Two points for a line: nothing but the leverages is defined, and the
// output says why instead of printing NaN.
TEST_F(PolyDiagnostics, StatesWhatIsUndefined) {
  WriteFile("two.txt", "1 2\n3 7\n");
  const Outcome text = Run("--degree 1 --diagnostics two.txt");
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out.find("nan"), std::string::npos);
  EXPECT_NE(text.out.find("diagnostics_note n = p: nu raman grade de libertate reziduale"),
            std::string::npos);
  EXPECT_NE(text.out.find("shapiro_wilk_p_value_note n/a: testul Shapiro-Wilk cere cel putin 3 "
                          "valori"),
            std::string::npos);
  EXPECT_NE(text.out.find("\n1 2 0 1 n/a n/a n/a n/a n/a no no no\n"), std::string::npos)
      << text.out;

  const Outcome r = Run("--degree 1 --diagnostics --json two.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  const json doc = json::parse(r.out);
  EXPECT_EQ(doc["observations"][0]["leverage"], 1.0);
  EXPECT_TRUE(doc["observations"][0]["standardized_residual"].is_null());
  EXPECT_TRUE(doc["durbin_watson"].is_null());
  EXPECT_TRUE(doc["breusch_pagan"]["statistic"].is_null());
  EXPECT_EQ(doc["shapiro_wilk"]["note"], "n/a: testul Shapiro-Wilk cere cel putin 3 valori");
  EXPECT_TRUE(doc["diagnostics_note"].is_string());
}

// --diagnostics alone works out only the reported degree's fit: its lines
// are those that follow the statistics of every degree, at every degree.
TEST_F(PolyDiagnostics, AloneTheyAreThoseOfTheReportedDegree) {
  WriteFile("bend.txt", "0 1.2\n1 2.9\n2 2.4\n3 5.3\n4 4.1\n5 7.7\n6 6.2\n7 9.9\n");
  for (const char* degree : {"1", "2", "3", "5"}) {
    const Outcome alone = Run(std::string("--degree ") + degree + " --diagnostics bend.txt");
    const Outcome after =
        Run(std::string("--degree ") + degree + " --stats --diagnostics bend.txt");
    ASSERT_EQ(alone.status, 0) << alone.err;
    ASSERT_EQ(after.status, 0) << after.err;
    const std::string diagnostics = alone.out.substr(AsPrinted(ReadFile("reg1_dat.dat")).size());
    ASSERT_FALSE(diagnostics.empty()) << degree;
    ASSERT_GE(after.out.size(), diagnostics.size());
    EXPECT_EQ(after.out.substr(after.out.size() - diagnostics.size()), diagnostics) << degree;
  }
}

TEST_F(PolyDiagnostics, JsonHasThemOnlyWhenAsked) {
  WriteFile("line.txt", "0 1\n1 3\n2 2\n3 5\n");
  const json plain = json::parse(Run("--degree 1 --json line.txt").out);
  EXPECT_FALSE(plain.contains("observations"));
  const json doc = json::parse(Run("--degree 1 --json --diagnostics line.txt").out);
  const json& row = doc["observations"][0];
  for (const char* key : {"row", "leverage", "standardized_residual", "studentized_residual",
                          "cooks_distance", "dffits", "outlier", "high_leverage", "influential"}) {
    EXPECT_TRUE(row.contains(key)) << key;
  }
  EXPECT_NEAR(doc["durbin_watson"].get<double>(), 8.83 / 2.7, 1e-15);
  EXPECT_EQ(doc["breusch_pagan"]["df"], 1);
  EXPECT_TRUE(doc["shapiro_wilk"]["w"].is_number());
}

// The leverages of Longley, as printed, add up to p = 7 to the last digit.
TEST_F(MultiDiagnostics, LongleyLeveragesSumToP) {
  const std::string longley = std::string(NIST_DIR) + "/Longley.txt";
  if (!std::filesystem::exists(longley)) GTEST_SKIP() << "no reference data in " << NIST_DIR;
  const Outcome r = Run("--output 1 --inputs 2,3,4,5,6,7 --diagnostics --json '" + longley + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  const json doc = json::parse(r.out);
  ASSERT_EQ(doc["observations"].size(), 16u);
  long double sum = 0;
  for (const json& row : doc["observations"]) sum += row["leverage"].get<double>();
  EXPECT_NEAR(static_cast<double>(sum), 7.0, 4e-16);
  EXPECT_NEAR(doc["durbin_watson"].get<double>(), 2.5594876892815339, 4e-16);
  EXPECT_NEAR(doc["breusch_pagan"]["statistic"].get<double>(), 2.5096632076435337, 4e-16);
  EXPECT_EQ(doc["breusch_pagan"]["df"], 6);
}

}  // namespace
