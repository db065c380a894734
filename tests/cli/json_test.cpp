// SPDX-License-Identifier: GPL-3.0-or-later
// regfit --json: one document that a script reads without the Romanian
// report, checked against the textbook values of a straight line, with null
// for what the data leave undefined and the refusals as documents too.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "tests/cli/regfitcommand.h"
#include "tests/support/reprodata.h"

namespace {

using nlohmann::json;

class PolyJson : public RegfitCommand {
 protected:
  PolyJson() : RegfitCommand("poly") {}
};

class MultiJson : public RegfitCommand {
 protected:
  MultiJson() : RegfitCommand("multi") {}
};

// The line through (0, 1), (1, 3), (2, 2), (3, 5): a0 = a1 = 1.1, SSE 2.7
// with 2 degrees of freedom, se_a1 = sqrt(1.35 / 5); with 2 degrees of
// freedom P(|T| >= t) = 1 - t / sqrt(2 + t^2) and the 97.5 % point is
// 0.95 / sqrt(2 * 0.975 * 0.025).
void ExpectLineStatistics(const json& s) {
  const double se1 = std::sqrt(1.35 / 5);
  const double t1 = 1.1 / se1;
  const double q = 0.95 / std::sqrt(2 * 0.975 * 0.025);
  EXPECT_EQ(s["observations"], 4);
  EXPECT_EQ(s["residual_df"], 2);
  EXPECT_NEAR(s["r_squared"].get<double>(), 6.05 / 8.75, 1e-15);
  EXPECT_NEAR(s["residual_standard_error"].get<double>(), std::sqrt(1.35), 1e-15);
  EXPECT_NEAR(s["t_quantile"].get<double>(), q, 1e-14);
  const json& a1 = s["coefficients"][1];
  EXPECT_EQ(a1["name"], "a1");
  EXPECT_NEAR(a1["estimate"].get<double>(), 1.1, 1e-15);
  EXPECT_NEAR(a1["std_error"].get<double>(), se1, 1e-15);
  EXPECT_NEAR(a1["t"].get<double>(), t1, 1e-14);
  EXPECT_NEAR(a1["p_value"].get<double>(), 1 - t1 / std::sqrt(2 + t1 * t1), 1e-14);
  EXPECT_NEAR(a1["ci_lower"].get<double>(), 1.1 - q * se1, 1e-14);
  EXPECT_NEAR(a1["ci_upper"].get<double>(), 1.1 + q * se1, 1e-14);
  EXPECT_NEAR(s["anova"]["f"].get<double>(), 6.05 / 1.35, 1e-14);
  EXPECT_NEAR(s["anova"]["p_value"].get<double>(), a1["p_value"].get<double>(), 1e-13);
  EXPECT_EQ(s["anova"]["residual"]["df"], 2);
  EXPECT_NEAR(s["anova"]["total"]["sum_of_squares"].get<double>(), 8.75, 1e-14);
  EXPECT_EQ(s["precision"]["warning"], false);
}

TEST_F(PolyJson, HoldsTheReportTheTableAndEveryStatistic) {
  WriteFile("line.txt", "0 1\n1 3\n2 2\n3 5\n");
  const Outcome r = Run("--degree 1 --json --curve line.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  const json doc = json::parse(r.out);
  EXPECT_EQ(doc["command"], "poly");
  EXPECT_EQ(doc["report"]["degree"], 1);
  EXPECT_NEAR(doc["report"]["standard_deviation"].get<double>(), std::sqrt(2.7 / 3), 1e-15);
  EXPECT_NEAR(doc["report"]["coefficients"][0].get<double>(), 1.1, 1e-14);
  ASSERT_EQ(doc["table"].size(), 4u);
  EXPECT_EQ(doc["table"][3]["y"], 5.0);
  EXPECT_EQ(doc["curve"].size(), 100u);
  ExpectLineStatistics(doc["statistics"]);
  ASSERT_EQ(doc["degrees"].size(), 1u);
  EXPECT_EQ(doc["degrees"][0]["reported"], true);
  EXPECT_TRUE(doc["hint"].is_null());
  // The report files are written as without --json.
  EXPECT_TRUE(Exists("reg1_dat.dat"));
  EXPECT_TRUE(Exists("reg2_dat.dat"));
}

// Two points: no degree of freedom, so no error, t, p, interval or F.
TEST_F(PolyJson, UndefinedValuesAreNull) {
  WriteFile("two.txt", "1 2\n3 6\n");
  const Outcome r = Run("--degree 1 --json two.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  const json s = json::parse(r.out)["statistics"];
  EXPECT_EQ(s["residual_df"], 0);
  for (const char* key : {"std_error", "t", "p_value", "ci_lower", "ci_upper"}) {
    EXPECT_TRUE(s["coefficients"][1][key].is_null()) << key;
  }
  EXPECT_TRUE(s["anova"]["f"].is_null());
  EXPECT_TRUE(s["residual_standard_error"].is_null());
}

// A quintic through 82 points so closely that its p-values lie far below
// the range of a double: they are written as number literals, not 0 or
// null, and a reader that takes them as doubles still parses the document.
TEST_F(PolyJson, NumbersBeyondTheDoubleRangeAreLiterals) {
  std::string points;
  for (long long i = 0; i < 82; ++i) {
    const long long x = 5 + 10 * i;
    const long long y =
        x * x * x * x * x / 1000 - 2 * x * x * x + 700 * x + 30000 + ((i * 7919) % 23 - 11);
    points += std::to_string(x / 10) + "." + std::to_string(x % 10) + " " +
              std::to_string(y / 100) + "." + (y % 100 < 10 ? "0" : "") + std::to_string(y % 100) +
              "\n";
  }
  WriteFile("strong.txt", points);
  const Outcome r = Run("--degree 5 --json strong.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  // The exact reference: 1.0352650170910096e-769.
  EXPECT_NE(r.out.find("\"p_value\":1.03526501709"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("e-769"), std::string::npos) << r.out;
  const json document = json::parse(r.out);
  EXPECT_TRUE(document["statistics"]["anova"]["p_value"].is_number());
  EXPECT_FALSE(document["statistics"]["precision"]["correct_digits"].empty());
}

TEST_F(PolyJson, RefusalsAreDocumentsAndStatsExcludesJson) {
  WriteFile("letters.txt", "1 2\nx 3\n");
  const Outcome refused = Run("--degree 1 --json letters.txt");
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(json::parse(refused.out)["refused"].is_string()) << refused.out;
  WriteFile("line.txt", "0 1\n1 3\n2 2\n3 5\n");
  const Outcome degree = Run("--degree 7 --json line.txt");
  EXPECT_EQ(degree.status, 1);
  EXPECT_TRUE(json::parse(degree.out)["refused"].is_string()) << degree.out;
  EXPECT_EQ(Run("--degree 1 --json --stats line.txt").status, 2);
}

// Hourly timestamps: the report's arithmetic drops to degree 1, and both
// outputs say that degree 2 describes the data much better.
TEST_F(PolyJson, TellsTheDegreeTheReportLostToPrecision) {
  const std::optional<std::string> points = ReproFile("stamps-hourly.txt");
  if (!points) GTEST_SKIP() << "no repro data in " REPRO_DIR;
  WriteFile("stamps.txt", *points);
  const std::string note =
      "Gradul 2 descrie datele mult mai bine (SSR 2.65386 fata de 12152.3); raportul a ales "
      "gradul 1 din cauza pierderii de precizie. Centrati si scalati x.";
  const Outcome r = Run("--degree 2 --json stamps.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  const json doc = json::parse(r.out);
  EXPECT_EQ(doc["report"]["degree"], 1);
  EXPECT_EQ(doc["better_degree"], 2);
  EXPECT_EQ(doc["degree_note"], note);
  const Outcome stats = Run("--degree 2 --stats stamps.txt");
  ASSERT_EQ(stats.status, 0) << stats.err;
  EXPECT_NE(stats.out.find("\ndegree_note " + note + "\n"), std::string::npos) << stats.out;
  // A clean fit has neither.
  WriteFile("line.txt", "0 1\n1 3.1\n2 4.9\n3 7.2\n");
  const json clean = json::parse(Run("--degree 1 --json line.txt").out);
  EXPECT_TRUE(clean["better_degree"].is_null());
  EXPECT_TRUE(clean["degree_note"].is_null());
}

TEST_F(MultiJson, HoldsTheReportTheTableAndEveryStatistic) {
  WriteFile("line.txt", "1 0\n3 1\n2 2\n5 3\n");
  const Outcome r = Run("--output 1 --inputs 2 --json line.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  const json doc = json::parse(r.out);
  EXPECT_EQ(doc["command"], "multi");
  EXPECT_EQ(doc["output"], 1);
  EXPECT_NEAR(doc["report"]["coefficients"][1].get<double>(), 1.1, 1e-14);
  EXPECT_EQ(doc["table"].size(), 4u);
  ExpectLineStatistics(doc["statistics"]);
  ASSERT_EQ(doc["inputs"].size(), 1u);
  EXPECT_EQ(doc["inputs"][0]["parameter"], 2);
  EXPECT_NEAR(doc["inputs"][0]["vif"].get<double>(), 1, 1e-15);
  EXPECT_TRUE(doc["collinearity"].is_null());
}

// An imported table's names (the companion file beside it) name the
// inputs; a names file that does not name every column is left unread.
TEST_F(MultiJson, InputsCarryTheColumnsNames) {
  WriteFile("line.txt", "1 0\n3 1\n2 2\n5 3\n");
  EXPECT_EQ(json::parse(Run("--output 1 --inputs 2 --json line.txt").out)["inputs"][0]["name"],
            "x1");
  WriteFile("line.txt.nume", "Debit\r\nTemperatura\r\n");
  EXPECT_EQ(json::parse(Run("--output 1 --inputs 2 --json line.txt").out)["inputs"][0]["name"],
            "Temperatura");
  WriteFile("line.txt.nume", "Debit\r\n");
  EXPECT_EQ(json::parse(Run("--output 1 --inputs 2 --json line.txt").out)["inputs"][0]["name"],
            "x1");
}

TEST_F(MultiJson, ARefusedSelectionIsADocument) {
  WriteFile("line.txt", "1 0\n3 1\n2 2\n5 3\n");
  const Outcome r = Run("--output 1 --inputs 9 --json line.txt");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(json::parse(r.out)["refused"].is_string()) << r.out;
}

}  // namespace
