// SPDX-License-Identifier: GPL-3.0-or-later
// The confidence band of the results chart is the same band wherever the x
// lie: hourly Unix timestamps give the band of the same points with x
// counted from the first hour, at every degree up to 5, where powers of
// x rounded before the quadratic form once gave a band of noise.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "polyreg/core/curve.h"
#include "polyreg/core/fitstatistics.h"
#include "polyreg/core/resultcharts.h"
#include "tests/polyreg_core/fitfixture.h"

namespace {

class ConfidenceBandTest : public FitTest, public ::testing::WithParamInterface<int> {
 protected:
  // The band's half-widths along the report's sampled curve for points
  // whose x start at origin.
  std::vector<long double> HalfWidths(long double origin) {
    Points points;
    for (int i = 0; i < 24; ++i) points.push_back({origin + 3600 * i, 20 + (i * 37) % 11 + 0.25L});
    Fit(points, GetParam());
    const PolyFitStatistics fit = ComputeDegreeStatistics(state, GetParam());
    const CurveSpan span = CurveSpanOf(state.XData, state.PointCount);
    SampleCurve(
        span.first, span.last, kCurveSampleCount, [&](double x) { return PolyValue(state, x); },
        state.CurveX, state.CurveY);
    PointArray lower;
    PointArray upper;
    EXPECT_EQ(
        SampleConfidenceBand(fit, state.CurveX, state.CurveY, kCurveSampleCount, lower, upper),
        kCurveSampleCount);
    std::vector<long double> halfWidths;
    for (int i = 1; i <= kCurveSampleCount; ++i) halfWidths.push_back((upper[i] - lower[i]) / 2);
    return halfWidths;
  }
};

TEST_P(ConfidenceBandTest, DoesNotDependOnWhereXLies) {
  const std::vector<long double> near = HalfWidths(0);
  const std::vector<long double> far = HalfWidths(1700000000);
  ASSERT_EQ(near.size(), far.size());
  for (size_t i = 0; i < near.size(); ++i) {
    EXPECT_NEAR(far[i], near[i], 1e-6L * near[i]) << "sample " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Degrees, ConfidenceBandTest, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
