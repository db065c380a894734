// SPDX-License-Identifier: GPL-3.0-or-later
// The fit against NIST's certified linear least-squares results (StRD),
// read from the reference folder at run time. The tolerances record the
// relative accuracy this fit reaches on each set (normal equations in
// extended precision, solver multipliers in double): the harder the set,
// the worse the conditioning of its power sums.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "polyreg/core/readpoints.h"
#include "shared/numbers/numberformats.h"
#include "tests/polyreg_core/fitfixture.h"
#include "tests/support/certified.h"

namespace {

const std::string kNistDir = NIST_DIR;

struct NistCase {
  const char* name;
  int degree;
  long double relativeTolerance;
};

class NistTest : public FitTest, public ::testing::WithParamInterface<NistCase> {};

TEST_P(NistTest, CoefficientsMatchTheCertifiedValues) {
  SKIP_WITHOUT_NIST_DATA();
  const NistCase& c = GetParam();
  ReadPoints(kNistDir + "/" + c.name + ".txt", state.PointCount, state.XData, state.YData,
             state.XText, state.YText);
  const std::vector<long double> certified = CertifiedValues(c.name, "parameters");
  ASSERT_EQ(static_cast<int>(certified.size()), c.degree + 1);
  FitPolynomial(state, c.degree, state.PointCount, state.XData, state.YData, "reg1_dat.dat",
                "reg2_dat.dat");
  for (int j = 1; j <= c.degree + 1; ++j) {
    const long double error = std::fabs(state.Coef[j] - certified[j - 1]);
    EXPECT_LE(error, c.relativeTolerance * std::fabs(certified[j - 1]))
        << "B" << j - 1 << ": " << static_cast<double>(state.Coef[j]) << " against "
        << static_cast<double>(certified[j - 1]);
  }
}

// The reported standard deviation, divisor n - 1, to the 8 digits written.
// The exactly fitting sets (certified 0) leave a rounding residue: Wampler1
// reports 2.5e-9, Wampler2 5.9e-14.
TEST_P(NistTest, ReportedStandardDeviation) {
  SKIP_WITHOUT_NIST_DATA();
  const NistCase& c = GetParam();
  const long double sd = CertifiedValues(c.name, "sd_n_minus_1").at(0);
  ReadPoints(kNistDir + "/" + c.name + ".txt", state.PointCount, state.XData, state.YData,
             state.XText, state.YText);
  FitPolynomial(state, c.degree, state.PointCount, state.XData, state.YData, "reg1_dat.dat",
                "reg2_dat.dat");
  const std::string report = Report();
  const std::string label = "\r\nAbaterea standard = ";
  const size_t at = report.find(label);
  ASSERT_NE(at, std::string::npos) << report;
  const std::string written = report.substr(at + label.size(), 16);
  if (sd == 0) {
    EXPECT_LT(std::strtold(written.c_str(), nullptr), 1e-8L) << written;
  } else {
    EXPECT_EQ(written, FormatRealWidth(sd, 16));
  }
}

// Worst relative error reached: Norris 9.9e-14, Pontius 5.7e-14, Wampler2
// 1.1e-11, Wampler1, 3, 4 and 5 1.1e-8 (their a0 reads 0.99999999 in the report).
INSTANTIATE_TEST_SUITE_P(
    StRD, NistTest,
    ::testing::Values(NistCase{"Norris", 1, 5e-13L}, NistCase{"Pontius", 2, 5e-13L},
                      NistCase{"Wampler1", 5, 5e-8L}, NistCase{"Wampler2", 5, 1e-10L},
                      NistCase{"Wampler3", 5, 5e-8L}, NistCase{"Wampler4", 5, 5e-8L},
                      NistCase{"Wampler5", 5, 5e-8L}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
