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
                                          const ValueRows& xs, const RowProgress& progress) {
  const ExactModel model = ModelOf(fit);
  std::vector<ForwardRow> rows;
  for (size_t i = 0; i < xs.Rows.size(); ++i) {
    const std::vector<mpq_class> powers = ExactPowers(xs.ExactRow(i).front(), fit.Parameters - 1);
    rows.push_back(PredictForward(fit, model, xs.Rows[i], powers, {range}));
    if (progress) progress(i + 1, xs.Rows.size());
  }
  return rows;
}

std::vector<InverseReading> ReadCalibration(const FitGoodness& fit, InputRange range,
                                            const ValueRows& ys, int32_t replicates) {
  const CalibrationCurve curve(fit, range.Low, range.High);
  std::vector<InverseReading> readings;
  readings.reserve(ys.Rows.size());
  for (size_t i = 0; i < ys.Rows.size(); ++i) {
    readings.push_back(curve.Read(ys.Rows[i].front(), ys.ExactRow(i).front(), replicates));
  }
  return readings;
}
