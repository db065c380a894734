// SPDX-License-Identifier: GPL-3.0-or-later
#include "multireg/core/multiprediction.h"

#include <algorithm>

std::vector<InputRange> InputRanges(const MultiState& state) {
  std::vector<InputRange> ranges(static_cast<size_t>(state.InputCount));
  for (int32_t j = 1; j <= state.InputCount; ++j) {
    InputRange& range = ranges[j - 1];
    for (int32_t i = 1; i <= state.RowCount; ++i) {
      const long double v = state.WorkMatrix(j, i);
      range.Low = i == 1 ? v : std::min(range.Low, v);
      range.High = i == 1 ? v : std::max(range.High, v);
    }
  }
  return ranges;
}

std::vector<ForwardRow> PredictMultiple(const FitGoodness& fit, const MultiState& state,
                                        const ValueRows& rows, const RowProgress& progress) {
  const std::vector<InputRange> ranges = InputRanges(state);
  const ExactModel model = ModelOf(fit);
  std::vector<ForwardRow> predictions;
  for (size_t i = 0; i < rows.Rows.size(); ++i) {
    std::vector<mpq_class> design = {1};
    const std::vector<mpq_class> values = rows.ExactRow(i);
    design.insert(design.end(), values.begin(), values.end());
    predictions.push_back(PredictForward(fit, model, rows.Rows[i], design, ranges));
    if (progress) progress(i + 1, rows.Rows.size());
  }
  return predictions;
}
