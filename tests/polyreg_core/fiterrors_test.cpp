// SPDX-License-Identifier: GPL-3.0-or-later
// Where a failing fit stops, and what it leaves in the two files.
#include <algorithm>
#include <cmath>

#include "polyreg/core/resulttable.h"
#include "shared/fit/solver.h"
#include "tests/polyreg_core/fitfixture.h"

namespace {

const std::string kOld = "previous run\r\n";

class FitErrorTest : public FitTest {
 protected:
  void SetUp() override {
    FitTest::SetUp();
    WriteFile("reg1_dat.dat", kOld);
    WriteFile("reg2_dat.dat", kOld);
  }
};

// Singular systems fail in the solver, before either file is opened.
TEST_F(FitErrorTest, SingularSystemLeavesBothFilesUntouched) {
  struct Case {
    const char* name;
    Points points;
    int m;
  };
  const Case cases[] = {
      {"all points on one x", {{1, 1}, {1, 2}, {1, 3}}, 1},
      {"two points, degree 2", {{0, 1}, {1, 3}}, 2},
      {"no point at all", {}, 1},
      {"a single point at x = 0", {{0, 5}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      Fit(c.points, c.m);
      ADD_FAILURE() << "no error";
    } catch (const InvalidOpError& e) {
      EXPECT_EQ(e.Detail(), kSingularSystemDetail);
    }
    EXPECT_EQ(Report(), kOld);
    EXPECT_EQ(Table(), kOld);
  }
}

// The lower degrees are solved before the singular one.
TEST_F(FitErrorTest, TwoPointsDegreeTwoKeepsTheDegreeOneFit) {
  EXPECT_THROW(Fit({{0, 1}, {1, 3}}, 2), InvalidOpError);
  EXPECT_EQ(state.CoefTable(1, 1), 1);
  EXPECT_EQ(state.CoefTable(1, 2), 2);
  EXPECT_EQ(state.ResidualSum[1], 0);
}

// A single point the solver gets through (its pivot is a rounding residue)
// fails at the standard deviation's division by n - 1 = 0 (here 0 / 0), with the first
// three report lines written and the table untouched.
TEST_F(FitErrorTest, SinglePointStopsAtTheStandardDeviation) {
  try {
    Fit({{0.1L, 2}}, 1);
    ADD_FAILURE() << "no error";
  } catch (const InvalidOpError& e) {
    EXPECT_EQ(e.Detail(), "Un singur punct: abaterea standard ar imparti la n - 1 = 0.");
  }
  EXPECT_EQ(Report(), "\r\nGradul polinomului de regresie = 1\r\n\r\n");
  EXPECT_EQ(Table(), kOld);
}

// A measured y of 0 is fitted like any other point; its deviation, which
// would divide by it, is "-" in the deviation's width, the line 78
// characters long as every other, and it reads back as a NaN.
TEST_F(FitErrorTest, ZeroMeasuredValueIsFitted) {
  struct Case {
    const char* name;
    Points points;
    const char* table;
  };
  const Case cases[] = {
      {"computed value not zero",
       {{0, 1}, {1, 0}, {2, 5}},
       " 0.0000000E+0000      1.0000000E+0000       0.0000000E+0000             100.00\r\n"
       " 1.0000000E+0000      0.0000000E+0000       2.0000000E+0000                  -\r\n"
       " 2.0000000E+0000      5.0000000E+0000       4.0000000E+0000              20.00\r\n"},
      {"computed value zero as well",
       {{0, 0}, {1, 1}, {2, 2}},
       " 0.0000000E+0000      0.0000000E+0000       0.0000000E+0000                  -\r\n"
       " 1.0000000E+0000      1.0000000E+0000       1.0000000E+0000               0.00\r\n"
       " 2.0000000E+0000      2.0000000E+0000       2.0000000E+0000               0.00\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fit(c.points, 1);
    const std::string report = Report();
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 12);
    EXPECT_EQ(Table(), c.table);
    ReadResultTable("reg2_dat.dat", state.PointCount, state.TabX, state.TabY, state.TabYc,
                    state.TabDev);
    ASSERT_EQ(state.PointCount, 3);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(std::isnan(state.TabDev[i]), c.points[i - 1].second == 0) << "point " << i;
    }
  }
}

TEST_F(FitErrorTest, DegreeAboveFiveIsARangeError) {
  Points points;
  for (int i = 0; i < 10; ++i) points.push_back({i, i * i});
  EXPECT_THROW(Fit(points, 6), RangeError);
  EXPECT_EQ(Report(), kOld);
}

TEST_F(FitErrorTest, ReportThatCannotBeCreatedIsAnInputOutputError) {
  SetPoints({{0, 1}, {1, 3}, {2, 5}});
  EXPECT_THROW(
      FitPolynomial(state, 1, 3, state.XData, state.YData, "absent/reg1_dat.dat", "reg2_dat.dat"),
      InputOutputError);
  EXPECT_EQ(Table(), kOld);
}

}  // namespace
