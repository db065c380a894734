// SPDX-License-Identifier: GPL-3.0-or-later
#include "prediction.h"

#include <algorithm>
#include <cmath>

#include "exactreal.h"
#include "predictionmodel.h"

IntervalBasis BasisOf(const FitGoodness& fit, const ExactModel& model) {
  if (fit.ResidualDegreesOfFreedom() <= 0) return IntervalBasis::NoResidualFreedom;
  if (!fit.StandardError || !fit.TQuantile || !model.HasInverseNormal()) {
    return IntervalBasis::Undefined;
  }
  if (*fit.StandardError == 0) return IntervalBasis::ExactFit;
  return IntervalBasis::Estimated;
}

IntervalBasis BasisOf(const FitGoodness& fit) {
  return BasisOf(fit, ModelOf(fit));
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

Statistic QuadraticForm(const ExactModel& model, const std::vector<long double>& row) {
  if (!model.HasInverseNormal() || row.size() != model.Parameters()) return std::nullopt;
  if (!std::all_of(row.begin(), row.end(), [](long double v) { return std::isfinite(v); })) {
    return std::nullopt;
  }
  // Exactly: for x far from zero the terms cancel to far below their size.
  const mpq_class quadratic = ExactQuadraticForm(model, row);
  // (X'X)^-1 is positive definite; a negative value is the rounding of its
  // entries.
  if (sgn(quadratic) < 0) return 0;
  const long double value = RoundToLongDouble(quadratic);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

long double FittedValue(const FitGoodness& fit, const ExactModel& model,
                        const std::vector<long double>& row) {
  const size_t terms = std::min(row.size(), fit.Coefficients.size());
  long double rounded = 0;
  for (size_t j = 0; j < terms; ++j) rounded += fit.Coefficients[j].Estimate * row[j];
  // Beyond the extended range the sum is what extended arithmetic makes it.
  if (!std::isfinite(rounded)) return rounded;
  // Otherwise exactly: the terms of raw powers of an x far from zero cancel.
  return RoundToLongDouble(ExactFittedValue(model, row));
}

Prediction PredictAt(const FitGoodness& fit, const std::vector<long double>& row,
                     int32_t replicates) {
  return PredictAt(fit, ModelOf(fit), row, replicates);
}

Prediction PredictAt(const FitGoodness& fit, const ExactModel& model,
                     const std::vector<long double>& row, int32_t replicates) {
  Prediction prediction;
  prediction.Fitted = FittedValue(fit, model, row);
  const IntervalBasis basis = BasisOf(fit, model);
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

ForwardRow PredictForward(const FitGoodness& fit, const ExactModel& model,
                          const std::vector<long double>& inputs,
                          const std::vector<long double>& designRow,
                          const std::vector<InputRange>& ranges) {
  ForwardRow row;
  row.Inputs = inputs;
  row.Result = PredictAt(fit, model, designRow);
  for (size_t j = 0; j < inputs.size() && j < ranges.size(); ++j) {
    if (!ranges[j].Holds(inputs[j])) row.Extrapolation = true;
  }
  return row;
}
