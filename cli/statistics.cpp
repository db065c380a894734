// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/statistics.h"

#include <iostream>

#include "cli/plaintext.h"
#include "multireg/core/fitstatistics.h"
#include "shared/present/fitmessages.h"
#include "shared/present/statisticcatalogue.h"

namespace {

std::string ValueText(const StatisticRow& row, const StatisticValue& value) {
  switch (row.Format) {
    case StatisticFormat::Real:
      return StatisticText(value.Number);
    case StatisticFormat::Count:
      return value.Whole() ? std::to_string(*value.Whole()) : "n/a";
    case StatisticFormat::YesNo:
      return YesNo(value.Yes());
    case StatisticFormat::Text:
      break;
  }
  return value.Text;
}

// A sentence with nothing to say is left out.
void PrintRows(const FitGoodness& fit, std::span<const std::string_view> keys) {
  for (const std::string_view key : keys) {
    const StatisticRow& row = FindStatistic(key);
    const StatisticValue value = row.Get(fit);
    if (row.Format == StatisticFormat::Text && value.Text.empty()) continue;
    PrintNameValue(std::string(key), ValueText(row, value));
  }
}

void PrintCoefficients(const FitGoodness& fit) {
  std::cout << "coefficients\n";
  PrintTableRow({"name", "estimate", "std_error", "t", "p_value", "ci_lower", "ci_upper",
                 "report_correct_digits"});
  const std::vector<int32_t>& digits = fit.Precision.CorrectDigits;
  for (size_t j = 0; j < fit.Coefficients.size(); ++j) {
    const CoefficientStatistics& c = fit.Coefficients[j];
    PrintTableRow({"a" + std::to_string(j), StatisticText(c.Estimate),
                   StatisticText(c.StandardError), StatisticText(c.TValue), StatisticText(c.PValue),
                   StatisticText(c.LowerBound), StatisticText(c.UpperBound),
                   j < digits.size() ? std::to_string(digits[j]) : "n/a"});
  }
  std::cout << "\n";
}

void PrintVarianceTable(const FitGoodness& fit) {
  std::cout << "anova\n";
  PrintTableRow({"source", "sum_of_squares", "df", "mean_square", "F", "p_value"});
  PrintTableRow({"regression", StatisticText(fit.Regression.SumOfSquares),
                 std::to_string(fit.Regression.DegreesOfFreedom),
                 StatisticText(fit.Regression.MeanSquare), StatisticText(fit.FStatistic),
                 StatisticText(fit.FPValue)});
  for (const auto& [name, source] : {std::pair{"residual", &fit.Residual}, {"total", &fit.Total}}) {
    PrintTableRow({name, StatisticText(source->SumOfSquares),
                   std::to_string(source->DegreesOfFreedom), StatisticText(source->MeanSquare),
                   "n/a", "n/a"});
  }
  std::cout << "\n";
}

}  // namespace

void PrintStatistics(const FitGoodness& fit) {
  const StatisticOrders& orders = Orders();
  if (!fit.Estimable()) {
    PrintRows(fit, orders.StatsUnestimable);
    std::cout << "\n";
    return;
  }
  PrintRows(fit, orders.StatsHead);
  for (size_t j = 0; j < fit.Coefficients.size(); ++j) {
    PrintNameValue("se_a" + std::to_string(j), StatisticText(fit.Coefficients[j].StandardError));
  }
  PrintRows(fit, orders.StatsTail);
  std::cout << "\n";
  PrintCoefficients(fit);
  PrintVarianceTable(fit);
}

void PrintDegreeComparison(const DegreeComparison& comparison) {
  std::cout << "degrees\n";
  PrintTableRow({"degree", "sum_of_squares", "residual_standard_error", "R2", "adjusted_R2", "AIC",
                 "BIC", "reported"});
  for (const PolyFitStatistics& fit : comparison.Fits) {
    PrintTableRow({std::to_string(fit.Degree), StatisticText(fit.Residual.SumOfSquares),
                   StatisticText(fit.StandardError), StatisticText(fit.RSquared),
                   StatisticText(fit.AdjustedRSquared), StatisticText(fit.Aic),
                   StatisticText(fit.Bic), fit.Degree == comparison.ReportedDegree ? "yes" : "no"});
  }
  std::cout << "\n";
  if (comparison.SimplerDegree != 0) {
    PrintNameValue("hint", SimplerDegreeHint(comparison.SimplerDegree));
  }
  if (const std::string note = DegreeNote(comparison, '.'); !note.empty()) {
    PrintNameValue("degree_note", note);
  }
}

void PrintVarianceInflation(const FitGoodness& fit, const std::vector<int32_t>& parameters) {
  std::cout << "vif\n";
  PrintTableRow({"input", "parameter", "VIF", "collinear"});
  for (size_t j = 0; j < fit.VarianceInflation.size() && j < parameters.size(); ++j) {
    const Statistic& factor = fit.VarianceInflation[j];
    PrintTableRow({"x" + std::to_string(j + 1), std::to_string(parameters[j]),
                   StatisticText(factor), IsCollinear(factor) ? "yes" : "no"});
  }
  std::cout << "\n";
  if (const std::string text = CollinearityText(fit.VarianceInflation, InputNames(parameters));
      !text.empty()) {
    PrintNameValue("collinearity", text);
  }
}
