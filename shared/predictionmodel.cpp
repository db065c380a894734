// SPDX-License-Identifier: GPL-3.0-or-later
#include "predictionmodel.h"

#include "exactreal.h"

ExactModel ModelOf(const FitGoodness& fit) {
  ExactModel model;
  // A model that cannot be estimated has no exact solution: its
  // coefficients are those the statistics show.
  if (fit.Exact == nullptr) {
    for (const CoefficientStatistics& c : fit.Coefficients) {
      model.Coefficients.push_back(ExactValue(c.Estimate));
    }
    return model;
  }
  model.Coefficients = fit.Exact->Coefficients();
  const int32_t p = fit.Exact->Columns();
  for (int32_t j = 0; j < p; ++j) {
    for (int32_t k = 0; k < p; ++k) model.InverseNormal.push_back(fit.Exact->InverseNormal(j, k));
  }
  return model;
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
