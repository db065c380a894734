// SPDX-License-Identifier: GPL-3.0-or-later
// The Shapiro-Wilk test against published results: the weights of Shapiro
// and Wilk's own example and the tooth growth data of a widely read R
// tutorial, to the digits they print; to 10 digits against R's
// shapiro.test (R 4.2.2, an independent implementation of Royston's
// algorithm in double precision); n = 3 against its closed form; and the
// cases it cannot take.
#include "shared/diagnose/shapirowilk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

std::vector<mpq_class> Values(const std::vector<const char*>& texts) {
  std::vector<mpq_class> values;
  for (const char* text : texts) {
    // "12.5" as 125/10
    std::string digits = text;
    const size_t point = digits.find('.');
    long scale = 1;
    if (point != std::string::npos) {
      for (size_t i = point + 1; i < digits.size(); ++i) scale *= 10;
      digits.erase(point, 1);
    }
    values.emplace_back(mpz_class(digits), scale);
    values.back().canonicalize();
  }
  return values;
}

struct Reference {
  const char* name;
  std::vector<const char*> values;
  long double w;
  long double p;
  long double tolerance;  // absolute, on W and on p
};

class ShapiroWilkReference : public ::testing::TestWithParam<Reference> {};

TEST_P(ShapiroWilkReference, GivesThePublishedValues) {
  const Reference& c = GetParam();
  const ShapiroWilkTest test = ShapiroWilk(Values(c.values));
  ASSERT_TRUE(test.W && test.PValue) << test.Undefined;
  EXPECT_NEAR(static_cast<double>(*test.W), static_cast<double>(c.w), c.tolerance);
  EXPECT_NEAR(static_cast<double>(*test.PValue), static_cast<double>(c.p), c.tolerance);
}

const std::vector<const char*> kToothGrowth = {
    "4.2",  "11.5", "7.3",  "5.8",  "6.4",  "10",   "11.2", "11.2", "5.2",  "7",    "16.5", "16.5",
    "15.2", "17.3", "22.5", "17.3", "13.6", "14.5", "18.8", "15.5", "23.6", "18.5", "33.9", "25.5",
    "26.4", "32.5", "26.7", "21.5", "23.3", "29.5", "15.2", "21.5", "17.6", "9.7",  "14.5", "10",
    "8.2",  "9.4",  "16.5", "9.7",  "19.7", "23.3", "23.6", "26.4", "20",   "25.2", "25.8", "21.2",
    "14.5", "27.3", "25.5", "26.4", "22.4", "24.5", "24.8", "30.9", "26.4", "27.3", "29.4", "23"};
const std::vector<const char*> kMenWeights = {"148", "154", "158", "160", "161", "162",
                                              "166", "170", "182", "195", "236"};

INSTANTIATE_TEST_SUITE_P(
    Published, ShapiroWilkReference,
    ::testing::Values(
        // The len column of R's ToothGrowth (Crampton 1947): "W = 0.96743,
        // p-value = 0.1091" (STHDA, "Normality test in R").
        Reference{"ToothGrowth", kToothGrowth, 0.96743L, 0.1091L, 5e-5L},
        // S. S. Shapiro and M. B. Wilk, Biometrika 52 (1965) 591-611, the
        // weights of 11 men: W = 0.79 with the exact coefficients, p below
        // 0.01; Royston's approximated coefficients move W by under 0.005.
        Reference{"ShapiroWilk1965", kMenWeights, 0.79L, 0.005L, 5e-3L},
        // R 4.2.2 shapiro.test, 17 digits printed: every branch of the
        // p-value (n = 4 and 6 below 12, 11, 13 and 60 above).
        Reference{"RToothGrowth", kToothGrowth, 0.96742864385388971L, 0.10910049468891786L, 1e-10L},
        Reference{"RMenWeights", kMenWeights, 0.78881469483538735L, 0.0067038140565029254L, 1e-10L},
        Reference{
            "RFour", {"1", "2", "3", "5"}, 0.97137366548270621L, 0.84997081884826609L, 1e-10L},
        Reference{"RSix",
                  {"2.1", "3.5", "3.9", "4.2", "5.0", "7.7"},
                  0.92901295289000208L,
                  0.57250123376321604L,
                  1e-10L},
        Reference{"RThirteen",
                  {"-3", "-1", "0", "1", "1", "2", "4", "9", "10", "11", "12", "15", "20"},
                  0.93201837117803743L,
                  0.36208021458444783L,
                  1e-10L}),
    [](const auto& info) { return std::string(info.param.name); });

// For three values W = (x3 - x1)² / (2 Σ (x - x̄)²), and its distribution is
// known exactly: p = 6/π (asin √W - π/3).
TEST(ShapiroWilkOfThree, IsExact) {
  const ShapiroWilkTest test = ShapiroWilk(Values({"4", "1", "2"}));
  ASSERT_TRUE(test.W && test.PValue);
  const long double w = 27.0L / 28;
  EXPECT_NEAR(static_cast<double>(*test.W), static_cast<double>(w), 1e-18);
  constexpr long double pi = std::numbers::pi_v<long double>;
  EXPECT_NEAR(static_cast<double>(*test.PValue),
              static_cast<double>(6 / pi * (std::asin(std::sqrt(w)) - pi / 3)), 1e-17);
}

TEST(ShapiroWilkUndefined, SaysWhy) {
  const std::vector<mpq_class> many(kShapiroWilkMost + 1, mpq_class(1));
  for (const auto& [values, reason] : std::vector<std::pair<std::vector<mpq_class>, std::string>>{
           {Values({"1", "2"}), "n/a: testul Shapiro-Wilk cere cel putin 3 valori"},
           {many, "n/a: testul Shapiro-Wilk ia cel mult 5000 de valori"},
           {Values({"0.5", "0.5", "0.5", "0.5"}), "n/a: toate reziduurile sunt egale"}}) {
    const ShapiroWilkTest test = ShapiroWilk(values);
    EXPECT_FALSE(test.W);
    EXPECT_FALSE(test.PValue);
    EXPECT_EQ(test.Undefined, reason);
  }
}

}  // namespace
