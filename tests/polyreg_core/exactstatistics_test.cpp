// SPDX-License-Identifier: GPL-3.0-or-later
// The exact statistics on the data that break floating point, each written
// by the test as a point file and read as the program reads it: x far from
// zero against its spread, years, Unix timestamps, a fit so strong that its
// p-values lie below the range of a double. The values to match come from
// an independent exact rational least-squares reference with 50-digit
// p-values. Then NIST's certified values to every certified digit,
// Filip's degree 10 included.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "polyreg/core/degreecomparison.h"
#include "polyreg/core/fitstatistics.h"
#include "polyreg/core/readpoints.h"
#include "tests/polyreg_core/fitfixture.h"
#include "tests/support/certified.h"

namespace {

// The decimal text of units / 10^decimals.
std::string Decimal(long long units, int decimals) {
  // The sign is printed apart from the digits, because dividing -5 by 100 gives 0 and would drop
  // it: -5 units with two decimals must read "-0.05".
  const bool negative = units < 0;
  const unsigned long long magnitude = negative ? -units : units;
  unsigned long long scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  char text[48];
  // Whole numbers take this branch so that 1990 is written "1990"; the format below would make it
  // "1990.0".
  if (decimals == 0) {
    std::snprintf(text, sizeof text, "%s%llu", negative ? "-" : "", magnitude);
  } else {
    // The remainder is zero-padded to the full count of decimals, which keeps its place value:
    // 1000001364 with three decimals becomes "1000001.364", and 500000 with six becomes
    // "0.500000". Working in integers puts exactly the intended digits in the file, with no binary
    // rounding on the way.
    std::snprintf(text, sizeof text, "%s%llu.%0*llu", negative ? "-" : "", magnitude / scale,
                  decimals, magnitude % scale);
  }
  return text;
}

// A fixed scatter from -11 to 11 for i from 0 up. 7919 leaves 7 modulo 23, so i = 0, 1, 2, 3, 4
// give -11, -4, 3, 10, -6, and 23 consecutive i take each value once. The reference numbers below
// hold for these very values, so a change here invalidates them all.
long long Noise(long long i) {
  return (i * 7919) % 23 - 11;
}

// Reference results for one degree: residual sum of squares, R², residual standard deviation, F
// and its p-value, then per coefficient the estimate and its p-value. Entry j of b and p belongs
// to the power x^j, and p must be as long as b because the test indexes both by b's length. The
// fields are long double since some p-values, such as 1e-769, would become 0 in a double.
struct Expected {
  int degree;
  long double sse, r2, s, f, fp;
  std::vector<long double> b, p;
};

// One data set with its reference results. The list of degrees may leave some out, as Years does
// with degree 5 alone, but none may exceed m, since only degrees up to m are fitted.
struct ReproCase {
  const char* name;
  std::string points;  // the file
  int m;               // the degree asked for
  std::vector<Expected> degrees;
  bool warning;  // of the degree m fit
};

// 13 points with x from 1000001.364 in steps of 0.652 and y = 500 + 3.1·i + 0.07·i² plus a tenth
// of the noise. The first y is 50000 - 110 = 49890 hundredths, written "498.90".
std::string Offset() {
  std::string f;
  for (long long i = 0; i < 13; ++i) {
    f += Decimal(1000001364 + 652 * i, 3) + " " +
         Decimal(50000 + 310 * i + 7 * i * i + Noise(i) * 10, 2) + "\n";
  }
  return f;
}

// The years 1990 to 2020 with y = 1000 + 2.5·i - 0.03·i² plus 0.4 times the noise; the first line
// is "1990 995.60".
std::string Years() {
  std::string f;
  for (long long i = 0; i < 31; ++i) {
    f += Decimal(1990 + i, 0) + " " + Decimal(100000 + 250 * i - 3 * i * i + Noise(i) * 40, 2) +
         "\n";
  }
  return f;
}

// 30 readings 60 seconds apart with y = 0.5 + 0.001·i + 0.00003·i² plus 0.0003 times the noise;
// the first y is 500000 - 3300 = 496700 millionths, "0.496700".
std::string Timestamps() {
  std::string f;
  for (long long i = 0; i < 30; ++i) {
    f += Decimal(1700000000 + 60 * i, 0) + " " +
         Decimal(500000 + 1000 * i + 30 * i * i + Noise(i) * 300, 6) + "\n";
  }
  return f;
}

// 82 points at 0.5, 1.5, ... 81.5 on y = x⁵ - 20x³ + 70x + 300, with noise of at most 0.11.
// Against values in the billions that noise is tiny, hence the extreme F. The curve has no x² or
// x⁴ term, so those two coefficients come out near zero with large p-values.
std::string StrongQuintic() {
  std::string f;
  for (long long i = 0; i < 82; ++i) {
    const long long x = 5 + 10 * i;
    // Here x counts tenths and y hundredths, so x⁵ / 1000 stands for the fifth power; the integer
    // division drops what is below a hundredth. For i = 0: 3 - 250 + 3500 + 30000 - 11 = 33242,
    // "332.42".
    f += Decimal(x, 1) + " " +
         Decimal(x * x * x * x * x / 1000 - 2 * x * x * x + 700 * x + 30000 + Noise(i), 2) + "\n";
  }
  return f;
}

// The error allowed scales with the reference, so a wanted 0 would accept nothing but 0. A
// statistic without a value ends this helper only; the calling test goes on to its next check.
void ExpectRelative(const Statistic& got, long double want, long double tolerance,
                    const std::string& what) {
  ASSERT_TRUE(got) << what;
  // The comparison runs in long double; the casts serve the message alone, where a p-value below
  // the double range shows as 0.
  EXPECT_LE(std::fabs(*got - want), tolerance * std::fabs(want))
      << what << ": " << static_cast<double>(*got) << " against " << static_cast<double>(want);
}

class ReproStatistics : public FitTest, public ::testing::WithParamInterface<ReproCase> {};

TEST_P(ReproStatistics, MatchTheExactReference) {
  const ReproCase& c = GetParam();
  WriteFile("points.txt", c.points);
  ReadPoints("points.txt", state.PointCount, state.XData, state.YData, state.XText, state.YText);
  state.PolyDegree = c.m;
  FitPolynomial(state, c.m, state.PointCount, state.XData, state.YData, "reg1_dat.dat",
                "reg2_dat.dat");
  // Entry k of Fits holds degree k + 1, which is why the loops below look up a degree at index
  // degree - 1.
  const DegreeComparison comparison = CompareDegrees(state, c.m);
  // Nested fits: the least sum of squares never rises with the degree.
  for (size_t k = 1; k < comparison.Fits.size(); ++k) {
    EXPECT_LE(*comparison.Fits[k].Residual.SumOfSquares,
              *comparison.Fits[k - 1].Residual.SumOfSquares);
  }
  // The reference literals have up to 17 significant digits, so their own rounding stays well
  // under this bound. The p-values get the wider 1e-12.
  const long double tolerance = 1e-15L;
  for (const Expected& e : c.degrees) {
    SCOPED_TRACE("degree " + std::to_string(e.degree));
    const PolyFitStatistics& fit = comparison.Fits.at(e.degree - 1);
    ExpectRelative(fit.Residual.SumOfSquares, e.sse, tolerance, "SSE");
    ExpectRelative(fit.RSquared, e.r2, tolerance, "R2");
    ExpectRelative(fit.StandardError, e.s, tolerance, "s");
    ExpectRelative(fit.FStatistic, e.f, tolerance, "F");
    ExpectRelative(fit.FPValue, e.fp, 1e-12L, "p of F");
    // Regression above total would mean an R² over 1, a risk when the residual is as small a share
    // as in StrongQuintic, whose R² rounds to 1.
    ASSERT_LE(fit.Regression.SumOfSquares, fit.Total.SumOfSquares);
    for (size_t j = 0; j < e.b.size(); ++j) {
      ExpectRelative(fit.Coefficients[j].Estimate, e.b[j], tolerance, "a" + std::to_string(j));
      ExpectRelative(fit.Coefficients[j].PValue, e.p[j], 1e-12L, "p of a" + std::to_string(j));
    }
  }
  // The last entry is the fit of degree m, the one the case's warning flag describes.
  EXPECT_EQ(comparison.Fits.back().Precision.DigitsLost(), c.warning);
}

// Each inner list follows the field order of Expected. The numbers can be cross-checked: s is
// √(SSE / (n - degree - 1)), for Offset at degree 1 √(11.5265 / 11) = 1.02365, and at degree 1 the
// p-value of F equals that of a1. The names become test names, so they must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ReproStatistics,
    ::testing::Values(
        // x = 1000001.364 .. 1000009.188: degree 2 is better, and every
        // measure says so, so there is no hint of a simpler degree.
        ReproCase{"Offset",
                  Offset(),
                  2,
                  {{1,
                    11.526459340659341L,
                    0.99597271799932138L,
                    1.0236503016459967L,
                    2720.3706857742883L,
                    1.5837782050138695e-14L,
                    {-6069421.6928780422L, 6.0699116834086159L},
                    {1.5852716573241443e-14L, 1.5837782050138695e-14L}},
                   {2,
                    5.2001598401598402L,
                    0.99818309252598903L,
                    0.7211213379286346L,
                    2746.9287974318779L,
                    1.9799948340266058e-14L,
                    {132230699422.84532L, -264466.072423944L, 0.13223537349398315L},
                    {0.0058448570491732861L, 0.0058440749724195561L, 0.0058432928695346595L}}},
                  true},
        ReproCase{"Years",
                  Years(),
                  5,
                  {{5,
                    215.07738299956058L,
                    0.96856235758102255L,
                    2.9331033599214371L,
                    154.0450051363181L,
                    6.0606553006646634e-18L,
                    {-115019341877.8786L, 286110536.92674712L, -284677.58801686999L,
                     141.62473873584012L, -0.035228271750060666L, 3.5050956008883117e-6L},
                    {0.82438045865968594L, 0.82481823114644897L, 0.82525531967260744L,
                     0.82569174161629881L, 0.82612751496861394L, 0.82656265678741001L}}},
                  true},
        // x = 1700000000 + 60 i.
        ReproCase{"Timestamps",
                  Timestamps(),
                  2,
                  {{1,
                    0.00023542147541713014L,
                    0.97164647589719801L,
                    0.002899639604558828L,
                    959.53156392411022L,
                    3.2870571046343641e-23L,
                    {-53680.613046325547L, 3.1577122728958102e-5L},
                    {3.2879294503590752e-23L, 3.2870571046343641e-23L}},
                   {2,
                    0.00012086049676227554L,
                    0.98544388950942556L,
                    0.0021157302982419792L,
                    913.94555688428528L,
                    1.5889569737085631e-25L,
                    {23450652131.006492L, -27.589019964505866L, 8.1144227713332274e-9L},
                    {2.5997315783077447e-5L, 2.5996911438664874e-5L, 2.5996507092684665e-5L}}},
                  true},
        // p-values far below the range of a double.
        ReproCase{"StrongQuintic",
                  StrongQuintic(),
                  5,
                  {{5,
                    0.35718201020018037L,
                    1.0L,
                    0.068554819612538085L,
                    3.0057313409445093e+21L,
                    1.0352650170910096e-769L,
                    {299.95748052430117L, 70.009185646087447L, -0.00063597315694899608L,
                     -19.999981944734391L, -2.2423707226684544e-7L, 1.000000001009755L},
                    {1.8377053763301406e-220L, 1.1783932351174665e-218L, 0.45640680774197753L,
                     2.6568175308514551e-377L, 0.52727082796396235L, 1.6227472923519476e-596L}}},
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// A SimplerDegree of 0 means no lower degree is suggested. On these points degree 2 cuts s from
// 1.0237 to 0.7211 and its leading coefficient has p = 0.0058, so degree 1 must not be offered.
TEST_F(FitTest, TheOffsetHintFollowsTheExactSums) {
  WriteFile("points.txt", Offset());
  ReadPoints("points.txt", state.PointCount, state.XData, state.YData, state.XText, state.YText);
  FitPolynomial(state, 2, state.PointCount, state.XData, state.YData, "reg1_dat.dat",
                "reg2_dat.dat");
  EXPECT_EQ(CompareDegrees(state, 2).SimplerDegree, 0);
}

// |got - want| within half a unit of the certified value's 15th significant
// digit, as NIST prints them, and a unit of rounding of ours; a certified 0
// exactly.
void ExpectEveryCertifiedDigit(const Statistic& got, long double want, const std::string& what) {
  ASSERT_TRUE(got) << what;
  if (want == 0) {
    EXPECT_EQ(*got, 0) << what;
    return;
  }
  // The exponent of the leading digit less 14 is the place of the 15th digit: for 2720.37 the
  // logarithm floors to 3, so the unit is 1e-11 and the allowance half of that. Zero has no
  // leading digit, so it is settled before this point.
  const long double unit = std::pow(10.0L, std::floor(std::log10(std::fabs(want))) - 14);
  EXPECT_LE(std::fabs(*got - want), unit / 2 + 1e-18L * std::fabs(want))
      << what << ": " << static_cast<double>(*got) << " against " << static_cast<double>(want);
}

// The name both looks up the certified values and labels the test; the file path is relative to
// NIST_DIR.
struct CertifiedCase {
  const char* name;
  const char* file;
  int degree;
};

class CertifiedDigits : public FitTest, public ::testing::WithParamInterface<CertifiedCase> {};

TEST_P(CertifiedDigits, AreAllMatched) {
  SKIP_WITHOUT_NIST_DATA();
  const CertifiedCase& c = GetParam();
  ReadPoints(std::string(NIST_DIR) + "/" + c.file, state.PointCount, state.XData, state.YData,
             state.XText, state.YText);
  // The design is evaluated directly, without FitPolynomial, which refuses degrees above five and
  // so could not serve Filip's ten. The coefficients handed in are all zero, yet the estimates are
  // compared with the certified ones below, so they have to come out of EvaluateFit itself.
  const FitGoodness fit =
      EvaluateFit(PolynomialDesign(state, c.degree, std::vector<long double>(c.degree + 1, 0.0L)));
  ASSERT_TRUE(fit.Estimable());
  auto certified = [&c](const char* key) { return CertifiedValues(c.name, key); };
  const std::vector<long double> b = certified("parameters");
  const std::vector<long double> sd = certified("parameter_sd");
  // A differing count stops the test here, before the loop indexes the coefficients by b's length.
  ASSERT_EQ(fit.Coefficients.size(), b.size());
  for (size_t j = 0; j < b.size(); ++j) {
    ExpectEveryCertifiedDigit(fit.Coefficients[j].Estimate, b[j], "a" + std::to_string(j));
    ExpectEveryCertifiedDigit(fit.Coefficients[j].StandardError, sd[j], "sd a" + std::to_string(j));
  }
  ExpectEveryCertifiedDigit(fit.StandardError, certified("residual_sd").at(0), "residual sd");
  ExpectEveryCertifiedDigit(fit.RSquared, certified("r_squared").at(0), "R2");
  ExpectEveryCertifiedDigit(fit.Residual.SumOfSquares, certified("residual_ss").at(0), "SSE");
  ExpectEveryCertifiedDigit(fit.Regression.SumOfSquares, certified("regression_ss").at(0), "SSR");
  // With no residual left, F would divide by zero, so it is compared only when the fit is not
  // exact.
  if (!fit.ExactFit) {
    ExpectEveryCertifiedDigit(fit.FStatistic, certified("f_statistic").at(0), "F");
  }
  // Checked in both directions, so a fit wrongly flagged exact cannot slip through by skipping the
  // F comparison above.
  EXPECT_EQ(fit.ExactFit, certified("residual_ss").at(0) == 0);
}

INSTANTIATE_TEST_SUITE_P(StRD, CertifiedDigits,
                         ::testing::Values(CertifiedCase{"Norris", "Norris.txt", 1},
                                           CertifiedCase{"Pontius", "Pontius.txt", 2},
                                           CertifiedCase{"Wampler1", "Wampler1.txt", 5},
                                           CertifiedCase{"Wampler2", "Wampler2.txt", 5},
                                           CertifiedCase{"Wampler3", "Wampler3.txt", 5},
                                           CertifiedCase{"Wampler4", "Wampler4.txt", 5},
                                           CertifiedCase{"Wampler5", "Wampler5.txt", 5},
                                           CertifiedCase{"Filip", "extra/Filip.txt", 10}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
