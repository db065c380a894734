// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/predict/prediction.h"

#include <algorithm>
#include <cmath>

#include "shared/numbers/exactreal.h"
#include "shared/predict/predictionmodel.h"

IntervalBasis BasisOf(const FitGoodness& fit) {
  if (fit.ResidualDegreesOfFreedom() <= 0) return IntervalBasis::NoResidualFreedom;
  // Without the exact solution there is no (X'X)^-1.
  if (!fit.StandardError || !fit.TQuantile || fit.Exact == nullptr) {
    return IntervalBasis::Undefined;
  }
  if (*fit.StandardError == 0) return IntervalBasis::ExactFit;
  return IntervalBasis::Estimated;
}

std::string IntervalBasisText(IntervalBasis basis) {
  switch (basis) {
    case IntervalBasis::Estimated:
      return "";
    case IntervalBasis::ExactFit:
      return "Potrivire exacta: reziduurile sunt 0, deci intervalele au latime zero.";
    case IntervalBasis::NoResidualFreedom:
      return "Nu raman grade de libertate reziduale (n <= p): abaterea s si intervalele nu sunt "
             "definite.";
    case IntervalBasis::Undefined:
      return "Modelul nu are rang complet: intervalele nu sunt definite.";
  }
  return "";
}

const char* IntervalBasisName(IntervalBasis basis) {
  switch (basis) {
    case IntervalBasis::Estimated:
      return "estimated";
    case IntervalBasis::ExactFit:
      return "exact_fit";
    case IntervalBasis::NoResidualFreedom:
      return "no_residual_df";
    case IntervalBasis::Undefined:
      return "undefined";
  }
  return "undefined";
}

Statistic QuadraticForm(const ExactModel& model, const std::vector<mpq_class>& row) {
  if (!model.HasInverseNormal() || row.size() != model.Parameters()) return std::nullopt;
  // Exactly: for x far from zero the terms cancel to far below their size.
  const long double value = RoundedQuadraticForm(model, row);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

Prediction PredictAt(const FitGoodness& fit, const ExactModel& model,
                     const std::vector<mpq_class>& row, int32_t replicates) {
  Prediction prediction;
  prediction.Fitted = RoundedFittedValue(model, row);
  const IntervalBasis basis = BasisOf(fit);
  if (basis != IntervalBasis::Estimated && basis != IntervalBasis::ExactFit) return prediction;
  const Statistic quadratic = QuadraticForm(model, row);
  if (!quadratic) return prediction;
  const long double scale = *fit.TQuantile * *fit.StandardError;
  const long double meanHalf = scale * std::sqrt(*quadratic);
  const long double newHalf =
      scale * std::sqrt(1.0L / static_cast<long double>(replicates) + *quadratic);
  if (!std::isfinite(meanHalf) || !std::isfinite(newHalf)) return prediction;
  prediction.Mean = Interval{prediction.Fitted - meanHalf, prediction.Fitted + meanHalf};
  prediction.NewValue = Interval{prediction.Fitted - newHalf, prediction.Fitted + newHalf};
  return prediction;
}

Prediction PredictAt(const FitGoodness& fit, const std::vector<long double>& row,
                     int32_t replicates) {
  std::vector<mpq_class> exact;
  exact.reserve(row.size());
  for (long double v : row) exact.push_back(ExactValue(v));
  return PredictAt(fit, ModelOf(fit), exact, replicates);
}

ForwardRow PredictForward(const FitGoodness& fit, const ExactModel& model,
                          const std::vector<long double>& inputs,
                          const std::vector<mpq_class>& designRow,
                          const std::vector<InputRange>& ranges) {
  ForwardRow row;
  row.Inputs = inputs;
  row.Result = PredictAt(fit, model, designRow);
  for (size_t j = 0; j < inputs.size() && j < ranges.size(); ++j) {
    if (!ranges[j].Holds(inputs[j])) row.Extrapolation = true;
  }
  return row;
}
