// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/curve.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PolyValueTest, CubicAtPositiveAndNegativeX) {
  PolyState state;
  state.PolyDegree = 3;
  state.Coef[1] = 1;
  state.Coef[4] = 1;  // x^3 + 1
  EXPECT_EQ(PolyValue(state, 2), 9);
  EXPECT_EQ(PolyValue(state, -2), -7);
  // Entries beyond the degree are not read.
  state.Coef[5] = 1000;
  EXPECT_EQ(PolyValue(state, -2), -7);
}

class SampleCurveTest : public ::testing::Test {
 protected:
  void Sample(long double first, long double last, int count) {
    SampleCurve(first, last, count, line, x, y);
  }
  // y = 1 + 2x, as PolyValue of that fit gives it.
  std::function<double(double)> line = [](double v) { return 1 + 2 * v; };
  PointArray x;
  PointArray y;
};

TEST_F(SampleCurveTest, HundredSamplesFromFirstToLast) {
  Sample(0, 9, 100);
  for (int i = 1; i <= 100; ++i) {
    const long double expected = (i - 1) * 9.0L / 99 + 0;
    ASSERT_EQ(x[i], expected) << i;
    ASSERT_EQ(y[i], 1 + 2 * static_cast<double>(expected)) << i;
  }
  EXPECT_EQ(x[1], 0);
  EXPECT_EQ(y[1], 1);
  EXPECT_EQ(x[100], 9);
  EXPECT_EQ(y[100], 19);
}

TEST_F(SampleCurveTest, DecreasingSpanRunsBackwards) {
  Sample(9, 0, 100);
  EXPECT_EQ(x[1], 9);
  EXPECT_EQ(x[100], 0);
  for (int i = 2; i <= 100; ++i) EXPECT_LT(x[i], x[i - 1]);
}

TEST_F(SampleCurveTest, EqualEndsGiveOnePoint) {
  Sample(2.5L, 2.5L, 100);
  for (int i = 1; i <= 100; ++i) {
    EXPECT_EQ(x[i], 2.5L);
    EXPECT_EQ(y[i], 6);
  }
}

TEST_F(SampleCurveTest, SampleCountLimits) {
  EXPECT_THROW(Sample(0, 9, 1), InvalidOpError);  // 0 / 0
  EXPECT_THROW(Sample(3, 3, 1), InvalidOpError);
  x[1] = 77;
  Sample(0, 9, 0);
  Sample(0, 9, -3);
  EXPECT_EQ(x[1], 77);
  EXPECT_THROW(Sample(0, 9, 101), RangeError);
  EXPECT_EQ(x[100], 9.0L * 99 / 100);
}

// The function receives x rounded to a double; the vector keeps it extended.
TEST_F(SampleCurveTest, FunctionReceivesXAsADouble) {
  long double seen = 0;
  const auto remember = [&seen](double v) { return seen = v; };
  SampleCurve(0, 1.0L / 3, 2, remember, x, y);
  EXPECT_EQ(x[2], 1.0L / 3);
  EXPECT_EQ(seen, static_cast<double>(1.0L / 3));
  EXPECT_EQ(y[2], static_cast<double>(1.0L / 3));
}

// The curve covers every point: from the smallest to the largest x, in the
// direction of the file's first and last point; sorted points as before.
TEST(CurveSpanTest, SmallestToLargestXInTheFilesDirection) {
  struct Case {
    std::vector<long double> x;
    long double first, last;
  };
  const Case cases[] = {
      {{0, 1, 2, 9}, 0, 9},            // sorted: the first and the last point
      {{9, 5, 1}, 9, 1},               // sorted downwards, as before
      {{0.2L, 999, 0.5L}, 0.2L, 999},  // Norris: the extremes inside
      {{5, -3, 12, 7}, -3, 12},        // first below last
      {{7, 12, -3, 5}, 12, -3},        // first above last
      {{1, 4, 1}, 1, 4},               // the last repeats the first x
  };
  for (const Case& c : cases) {
    PointArray x;
    for (size_t i = 0; i < c.x.size(); ++i) x[static_cast<int>(i) + 1] = c.x[i];
    const CurveSpan span = CurveSpanOf(x, static_cast<int32_t>(c.x.size()));
    EXPECT_EQ(span.first, c.first);
    EXPECT_EQ(span.last, c.last);
  }
}

}  // namespace
