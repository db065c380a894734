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

std::vector<long double> PowerRow(long double x, int32_t degree) {
  std::vector<long double> row;
  long double power = 1;
  for (int32_t j = 0; j <= degree; ++j, power *= x) row.push_back(power);
  return row;
}

std::vector<ForwardRow> PredictPolynomial(const FitGoodness& fit, InputRange range,
                                          const ValueRows& xs) {
  const ExactModel model = ModelOf(fit);
  std::vector<ForwardRow> rows;
  for (const std::vector<long double>& values : xs.Rows) {
    const long double x = values.front();
    rows.push_back(PredictForward(fit, model, {x}, PowerRow(x, fit.Parameters - 1), {range}));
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
