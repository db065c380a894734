// SPDX-License-Identifier: GPL-3.0-or-later
// The exact least-squares engine: the normal equations hold exactly,
// X'(y - X b) = 0 in rationals, on designs that break floating point
// (offsets, timestamps, years, wide and tiny ranges); the rank and the
// first dependent column of degenerate designs; and the tokens taken at
// their decimal value.
#include "shared/fit/exactleastsquares.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <string>

#include "shared/numbers/exactnumber.h"
#include "shared/numbers/realtoken.h"

namespace {

struct GeneratedDesign {
  const char* name;
  long double offset;  // of x
  long double step;    // between x
  int32_t rows;
  int32_t degree;
  int32_t decimals;  // of x and y, as a file writes them
};

// x = offset + step · i written with the given decimals, y a noisy curve
// written the same way: the tokens a data file would hold.
std::string Token(long double v, int32_t decimals) {
  char text[96];
  std::snprintf(text, sizeof text, "%.*Lf", decimals, v);
  return text;
}

class ExactnessProperty : public testing::TestWithParam<GeneratedDesign> {};

TEST_P(ExactnessProperty, TheResidualsAreOrthogonalToEveryColumn) {
  const GeneratedDesign& c = GetParam();
  std::mt19937 random(c.rows * 31 + c.degree);
  std::vector<mpq_class> x;
  std::vector<mpq_class> y;
  const int32_t cols = c.degree + 1;
  for (int32_t i = 0; i < c.rows; ++i) {
    const long double xi = c.offset + c.step * i;
    const std::string xt = Token(xi, c.decimals);
    const std::string yt = Token(std::sin(i * 0.7L) * 100 + random() % 1000 / 7.0L, c.decimals);
    long double xr = 0, yr = 0;
    ASSERT_TRUE(ParseRealToken(xt, xr) && ParseRealToken(yt, yr));
    const mpq_class xv = ExactDataValue(xt, xr);
    mpq_class power = 1;
    for (int32_t j = 0; j < cols; ++j, power *= xv) x.push_back(power);
    y.push_back(ExactDataValue(yt, yr));
  }
  const ExactLeastSquares fit(c.rows, cols, x, y);
  ASSERT_TRUE(fit.FullRank());
  for (int32_t j = 0; j < cols; ++j) {
    mpq_class product = 0;
    for (int32_t i = 0; i < c.rows; ++i) {
      mpq_class residual = y[i];
      for (int32_t k = 0; k < cols; ++k) residual -= x[i * cols + k] * fit.Coefficients()[k];
      EXPECT_EQ(residual, fit.Residuals()[i]);
      product += x[i * cols + j] * residual;
    }
    EXPECT_EQ(product, 0) << "column " << j;
  }
  // (X'X)^-1 is the inverse: its product with X'X is the identity.
  for (int32_t j = 0; j < cols; ++j) {
    for (int32_t k = 0; k < cols; ++k) {
      mpq_class entry = 0;
      for (int32_t l = 0; l < cols; ++l) {
        mpq_class normal = 0;
        for (int32_t i = 0; i < c.rows; ++i) normal += x[i * cols + j] * x[i * cols + l];
        entry += normal * fit.InverseNormal(l, k);
      }
      EXPECT_EQ(entry, j == k ? 1 : 0) << j << ", " << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, ExactnessProperty,
                         testing::Values(GeneratedDesign{"Plain", 0, 0.5L, 12, 3, 3},
                                         GeneratedDesign{"Offset", 1000001.364L, 0.652L, 13, 2, 3},
                                         GeneratedDesign{"Timestamps", 1700000000, 60, 40, 2, 0},
                                         GeneratedDesign{"Years", 1990, 1, 31, 5, 0},
                                         GeneratedDesign{"NegativeWide", -50000, 2500.125L, 41, 5,
                                                         3},
                                         GeneratedDesign{"Tiny", 0.000001L, 0.0000001L, 20, 4, 9},
                                         GeneratedDesign{"Interpolation", 3, 1, 6, 5, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The rank and the first column that is an exact combination of the ones
// before it.
struct DegenerateCase {
  const char* name;
  std::vector<std::vector<int>> rows;  // design rows, column 0 the constant
  int32_t rank;
  int32_t dependentColumn;
  std::vector<mpq_class> combination;
};

class DegenerateDesigns : public testing::TestWithParam<DegenerateCase> {};

TEST_P(DegenerateDesigns, NameTheirFirstDependentColumn) {
  const DegenerateCase& c = GetParam();
  std::vector<mpq_class> x;
  std::vector<mpq_class> y;
  for (const auto& row : c.rows) {
    for (int v : row) x.push_back(v);
    y.push_back(static_cast<int>(y.size()) * 3 % 7);
  }
  const int32_t cols = static_cast<int32_t>(c.rows[0].size());
  const ExactLeastSquares fit(static_cast<int32_t>(c.rows.size()), cols, x, y);
  EXPECT_EQ(fit.Rank(), c.rank);
  EXPECT_FALSE(fit.FullRank());
  ASSERT_TRUE(fit.Dependency());
  EXPECT_EQ(fit.Dependency()->Column, c.dependentColumn);
  EXPECT_EQ(fit.Dependency()->Combination, c.combination);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DegenerateDesigns,
    testing::Values(
        DegenerateCase{"ZeroColumn", {{1, 0, 2}, {1, 0, 3}, {1, 0, 5}, {1, 0, 4}}, 2, 1, {0}},
        DegenerateCase{
            "ConstantColumn", {{1, 2, 7}, {1, 3, 7}, {1, 5, 7}, {1, 4, 7}}, 2, 2, {7, 0}},
        DegenerateCase{"TwiceAnother", {{1, 1, 2}, {1, 2, 4}, {1, 4, 8}, {1, 7, 14}}, 2, 2, {0, 2}},
        DegenerateCase{
            "SumOfTwo",
            {{1, 1, 5, 6, 1}, {1, 2, 3, 5, 0}, {1, 4, 1, 5, 2}, {1, 7, 2, 9, 9}, {1, 3, 3, 6, 1}},
            4,
            3,
            {0, 1, 1}},
        DegenerateCase{"FewerRowsThanColumns", {{1, 1, 2}, {1, 2, 1}}, 2, 2, {3, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Decimal tokens at their decimal value; anything else, or a token that is
// not the stored value's, at the stored binary value.
TEST(ExactNumbers, TokensAreTakenAtTheirDecimalValue) {
  EXPECT_EQ(ExactDataValue("0.1", 0.1L), mpq_class(1, 10));
  EXPECT_EQ(ExactDataValue("-.11019", -0.11019L), mpq_class(-11019, 100000));
  EXPECT_EQ(ExactDataValue("760.", 760.0L), 760);
  EXPECT_EQ(ExactDataValue("0.1", 0.1), mpq_class(1, 10));  // a double's token
  EXPECT_EQ(ExactDataValue("", 0.1L), ExactValue(0.1L));
  EXPECT_EQ(ExactDataValue("0.2", 0.1L), ExactValue(0.1L));
  EXPECT_NE(ExactValue(0.1L), mpq_class(1, 10));
  const std::string longToken = "1234567890.123456789012345678901234567890123456789012345";
  long double read = 0;
  ASSERT_TRUE(ParseRealToken(longToken, read));
  mpq_class want(mpz_class("1234567890123456789012345678901234567890123456789012345"),
                 mpz_class("1000000000000000000000000000000000000000000000"));
  want.canonicalize();
  EXPECT_EQ(ExactDataValue(longToken, read), want);
}

}  // namespace
