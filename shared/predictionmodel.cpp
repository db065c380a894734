// SPDX-License-Identifier: GPL-3.0-or-later
#include "predictionmodel.h"

#include "exactleastsquares.h"
#include "exactreal.h"

namespace {

mpz_class CommonDenominator(const std::vector<mpq_class>& values) {
  mpz_class common = 1;
  for (const mpq_class& v : values) {
    if (v.get_den() != 1) mpz_lcm(common.get_mpz_t(), common.get_mpz_t(), v.get_den_mpz_t());
  }
  return common;
}

mpz_class Whole(const mpq_class& v, const mpz_class& denominator) {
  mpz_class whole;
  mpz_divexact(whole.get_mpz_t(), denominator.get_mpz_t(), v.get_den_mpz_t());
  whole *= v.get_num();
  return whole;
}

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
  }
  model.CoefficientDenominator = CommonDenominator(model.Coefficients);
  for (const mpq_class& a : model.Coefficients) {
    model.WholeCoefficients.push_back(Whole(a, model.CoefficientDenominator));
  }
  return model;
}

WholeRow WholeRowOf(const std::vector<mpq_class>& row) {
  WholeRow whole;
  whole.Denominator = CommonDenominator(row);
  for (const mpq_class& v : row) whole.Values.push_back(Whole(v, whole.Denominator));
  return whole;
}

long double RoundedFittedValue(const ExactModel& model, const std::vector<mpq_class>& row) {
  const WholeRow whole = WholeRowOf(row);
  mpz_class sum = 0;
  for (size_t j = 0; j < whole.Values.size() && j < model.Parameters(); ++j) {
    mpz_addmul(sum.get_mpz_t(), model.WholeCoefficients[j].get_mpz_t(),
               whole.Values[j].get_mpz_t());
  }
  return RoundedQuotient(sum, model.CoefficientDenominator * whole.Denominator);
}

mpq_class ExactQuadraticForm(const ExactModel& model, const std::vector<mpq_class>& row) {
  if (!model.HasInverseNormal() || row.size() != model.Parameters()) return 0;
  return model.Solution->QuadraticForm(row);
}

std::vector<mpq_class> ExactPowers(const mpq_class& x, int32_t degree) {
  std::vector<mpq_class> powers = {1};
  for (int32_t j = 1; j <= degree; ++j) powers.push_back(powers.back() * x);
  return powers;
}
