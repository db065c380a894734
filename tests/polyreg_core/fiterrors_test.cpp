// Where a failing fit stops, and what it leaves in the two files.
#include <algorithm>

#include "fitfixture.h"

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
    EXPECT_THROW(Fit(c.points, c.m), InvalidOpError);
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
  EXPECT_THROW(Fit({{0.1L, 2}}, 1), InvalidOpError);
  EXPECT_EQ(Report(), "\r\nGradul polinomului de regresie = 1\r\n\r\n");
  EXPECT_EQ(Table(), kOld);
}

// A measured y of 0 fails at its own table line: the report is complete and
// the lines of the points before it are written.
TEST_F(FitErrorTest, ZeroMeasuredValueStopsAtItsTableLine) {
  EXPECT_THROW(Fit({{0, 1}, {1, 0}, {2, 5}}, 1), ZeroDivideError);
  const std::string report = Report();
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 12);
  const std::string table = Table();
  EXPECT_EQ(table.size(), 80u);
  EXPECT_TRUE(table.starts_with(" 0.0000000E+0000      1.0000000E+0000"));
}

// Computed value exactly 0 as well: 0 / 0.
TEST_F(FitErrorTest, ZeroMeasuredAndComputedValueIsAnInvalidOperation) {
  EXPECT_THROW(Fit({{0, 0}, {1, 1}, {2, 2}}, 1), InvalidOpError);
  EXPECT_TRUE(Report().ends_with(kStars + "\r\n"));
  EXPECT_EQ(Table(), "");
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
