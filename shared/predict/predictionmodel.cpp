// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/predict/predictionmodel.h"

#include "shared/fit/exactleastsquares.h"
#include "shared/numbers/exactreal.h"

namespace {

// numerator / denominator (> 0) to the nearest extended value; the fraction
// need not be in lowest terms, since rounding reads only the two parts.
long double RoundedQuotient(const mpz_class& numerator, const mpz_class& denominator) {
  mpq_class quotient;
  mpz_set(mpq_numref(quotient.get_mpq_t()), numerator.get_mpz_t());
  mpz_set(mpq_denref(quotient.get_mpq_t()), denominator.get_mpz_t());
  return RoundToLongDouble(quotient);
}

}  // namespace

ExactModel ModelOf(const FitGoodness& fit) {
  ExactModel model;
  // A model that cannot be estimated has no exact solution: its
  // coefficients are those the statistics show.
  if (fit.Exact == nullptr) {
    for (const CoefficientStatistics& c : fit.Coefficients) {
      model.Coefficients.push_back(ExactValue(c.Estimate));
    }
  } else {
    model.Coefficients = fit.Exact->Coefficients();
    model.Solution = fit.Exact;
    std::vector<mpq_class> inverse;
    const int32_t p = fit.Exact->Columns();
    for (int32_t j = 0; j < p; ++j) {
      for (int32_t k = 0; k < p; ++k) inverse.push_back(fit.Exact->InverseNormal(j, k));
    }
    model.InverseNormal = WholeValuesOf(inverse);
  }
  model.Whole = WholeValuesOf(model.Coefficients);
  return model;
}

long double RoundedFittedValue(const ExactModel& model, const std::vector<mpq_class>& row) {
  const WholeValues whole = WholeValuesOf(row);
  mpz_class sum = 0;
  for (size_t j = 0; j < whole.Numerators.size() && j < model.Parameters(); ++j) {
    mpz_addmul(sum.get_mpz_t(), model.Whole.Numerators[j].get_mpz_t(),
               whole.Numerators[j].get_mpz_t());
  }
  return RoundedQuotient(sum, model.Whole.Denominator * whole.Denominator);
}

long double RoundedQuadraticForm(const ExactModel& model, const std::vector<mpq_class>& row) {
  const size_t p = model.Parameters();
  if (!model.HasInverseNormal() || row.size() != p) return 0;
  const WholeValues whole = WholeValuesOf(row);
  const std::vector<mpz_class>& inverse = model.InverseNormal.Numerators;
  mpz_class sum = 0;
  mpz_class inner;
  for (size_t j = 0; j < p; ++j) {
    inner = 0;
    for (size_t k = 0; k < p; ++k) {
      mpz_addmul(inner.get_mpz_t(), inverse[j * p + k].get_mpz_t(),
                 whole.Numerators[k].get_mpz_t());
    }
    mpz_addmul(sum.get_mpz_t(), whole.Numerators[j].get_mpz_t(), inner.get_mpz_t());
  }
  return RoundedQuotient(sum,
                         model.InverseNormal.Denominator * whole.Denominator * whole.Denominator);
}

std::vector<mpq_class> ExactPowers(const mpq_class& x, int32_t degree) {
  std::vector<mpq_class> powers = {1};
  for (int32_t j = 1; j <= degree; ++j) powers.push_back(powers.back() * x);
  return powers;
}
