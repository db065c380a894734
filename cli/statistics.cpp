// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics.h"

#include <iostream>

#include "fitmessages.h"
#include "multireg/core/fitstatistics.h"
#include "plaintext.h"

namespace {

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
  if (!fit.Estimable()) {
    PrintNameValue("observations", std::to_string(fit.Observations));
    PrintNameValue("parameters", std::to_string(fit.Parameters));
    PrintNameValue("rank", std::to_string(fit.Rank));
    PrintNameValue("degenerate", fit.DegenerateReason);
    std::cout << "\n";
    return;
  }
  // The goodness-of-fit lines first, in the order scripts already read them.
  PrintNameValue("R2", StatisticText(fit.RSquared));
  PrintNameValue("adjusted_R2", StatisticText(fit.AdjustedRSquared));
  PrintNameValue("standard_error", StatisticText(fit.StandardError));
  for (size_t j = 0; j < fit.Coefficients.size(); ++j) {
    PrintNameValue("se_a" + std::to_string(j), StatisticText(fit.Coefficients[j].StandardError));
  }
  PrintNameValue("observations", std::to_string(fit.Observations));
  PrintNameValue("parameters", std::to_string(fit.Parameters));
  PrintNameValue("residual_df", std::to_string(fit.ResidualDegreesOfFreedom()));
  PrintNameValue("rank", std::to_string(fit.Rank));
  PrintNameValue("exact_fit", fit.ExactFit ? "yes" : "no");
  PrintNameValue("confidence_level", StatisticText(kConfidenceLevel));
  PrintNameValue("t_quantile", StatisticText(fit.TQuantile));
  PrintNameValue("F", StatisticText(fit.FStatistic));
  PrintNameValue("F_p_value", StatisticText(fit.FPValue));
  PrintNameValue("AIC", StatisticText(fit.Aic));
  PrintNameValue("BIC", StatisticText(fit.Bic));
  const std::optional<int32_t> digits = fit.Precision.TrustedDigits();
  PrintNameValue("trusted_digits", digits ? std::to_string(*digits) : "n/a");
  PrintNameValue("report_sum_of_squares", StatisticText(fit.Precision.ReportResidualSquares));
  PrintNameValue("precision_warning", fit.Precision.DigitsLost() ? "yes" : "no");
  if (const std::string text = PrecisionText(fit.Precision); !text.empty()) {
    PrintNameValue("precision", text);
  }
  if (fit.ExactFit) PrintNameValue("exact_fit_note", kExactFitText);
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
