#include "predictionmodel.h"

#include "exactreal.h"

namespace {

// The fit's solution as the statistics keep it: exact (the member Exact),
// or rounded with (X'X)^-1 as extended values (InverseNormal).
template <class Fit>
ExactModel ModelFrom(const Fit& fit) {
  ExactModel model;
  const auto p = static_cast<size_t>(fit.Parameters);
  if constexpr (requires { fit.Exact; }) {
    if (fit.Exact == nullptr) {
      for (const CoefficientStatistics& c : fit.Coefficients) {
        model.Coefficients.push_back(ExactValue(c.Estimate));
      }
      return model;
    }
    model.Coefficients = fit.Exact->Coefficients();
    for (size_t j = 0; j < p; ++j) {
      for (size_t k = 0; k < p; ++k) {
        model.InverseNormal.push_back(
            fit.Exact->InverseNormal(static_cast<int32_t>(j), static_cast<int32_t>(k)));
      }
    }
  } else {
    for (const CoefficientStatistics& c : fit.Coefficients) {
      model.Coefficients.push_back(ExactValue(c.Estimate));
    }
    if (fit.InverseNormal.size() == p * p) {
      for (long double v : fit.InverseNormal) model.InverseNormal.push_back(ExactValue(v));
    }
  }
  return model;
}

}  // namespace

ExactModel ModelOf(const FitGoodness& fit) {
  return ModelFrom(fit);
}

mpq_class ExactFittedValue(const ExactModel& model, const std::vector<long double>& row) {
  mpq_class sum = 0;
  for (size_t j = 0; j < row.size() && j < model.Parameters(); ++j) {
    sum += model.Coefficients[j] * ExactValue(row[j]);
  }
  return sum;
}

mpq_class ExactQuadraticForm(const ExactModel& model, const std::vector<long double>& row) {
  const size_t p = model.Parameters();
  if (!model.HasInverseNormal() || row.size() != p) return 0;
  std::vector<mpq_class> exactRow;
  for (long double v : row) exactRow.push_back(ExactValue(v));
  mpq_class sum = 0;
  for (size_t i = 0; i < p; ++i) {
    for (size_t k = 0; k < p; ++k)
      sum += exactRow[i] * model.InverseNormal[i * p + k] * exactRow[k];
  }
  return sum;
}
