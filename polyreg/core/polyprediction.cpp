// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/polyprediction.h"

#include <algorithm>

InputRange PointRange(const PolyState& state) {
  InputRange range;
  for (int32_t i = 1; i <= state.PointCount; ++i) {
    const long double x = state.XData[i];
    range.Low = i == 1 ? x : std::min(range.Low, x);
    range.High = i == 1 ? x : std::max(range.High, x);
  }
  return range;
}

std::vector<ForwardRow> PredictPolynomial(const FitGoodness& fit, InputRange range,
                                          const ValueRows& xs) {
  const ExactModel model = ModelOf(fit);
  std::vector<ForwardRow> rows;
  for (size_t i = 0; i < xs.Rows.size(); ++i) {
    const std::vector<mpq_class> powers = ExactPowers(xs.ExactRow(i).front(), fit.Parameters - 1);
    rows.push_back(PredictForward(fit, model, xs.Rows[i], powers, {range}));
  }
  return rows;
}

std::vector<InverseReading> ReadCalibration(const FitGoodness& fit, InputRange range,
                                            const ValueRows& ys, int32_t replicates) {
  std::vector<InverseReading> readings;
  for (const std::vector<long double>& values : ys.Rows) {
    readings.push_back(ReadBackwards(fit, range.Low, range.High, values.front(), replicates));
  }
  return readings;
}
