// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics.h"

#include <cstdio>
#include <iostream>

#include "fitmessages.h"
#include "multireg/core/fitstatistics.h"

namespace {

std::string Number(const Statistic& value) {
  if (!value) return "n/a";
  char text[48];
  std::snprintf(text, sizeof text, "%.17Lg", *value);
  return text;
}

void PrintLine(const std::string& name, const std::string& value) {
  std::cout << name << " " << value << "\n";
}

void PrintRow(const std::vector<std::string>& cells) {
  for (size_t i = 0; i < cells.size(); ++i) std::cout << (i == 0 ? "" : " ") << cells[i];
  std::cout << "\n";
}

void PrintCoefficients(const FitGoodness& fit) {
  std::cout << "coefficients\n";
  PrintRow({"name", "estimate", "std_error", "t", "p_value", "ci_lower", "ci_upper",
            "report_correct_digits"});
  const std::vector<int32_t>& digits = fit.Precision.CorrectDigits;
  for (size_t j = 0; j < fit.Coefficients.size(); ++j) {
    const CoefficientStatistics& c = fit.Coefficients[j];
    PrintRow({"a" + std::to_string(j), Number(c.Estimate), Number(c.StandardError),
              Number(c.TValue), Number(c.PValue), Number(c.LowerBound), Number(c.UpperBound),
              j < digits.size() ? std::to_string(digits[j]) : "n/a"});
  }
  std::cout << "\n";
}

void PrintVarianceTable(const FitGoodness& fit) {
  std::cout << "anova\n";
  PrintRow({"source", "sum_of_squares", "df", "mean_square", "F", "p_value"});
  PrintRow({"regression", Number(fit.Regression.SumOfSquares),
            std::to_string(fit.Regression.DegreesOfFreedom), Number(fit.Regression.MeanSquare),
            Number(fit.FStatistic), Number(fit.FPValue)});
  for (const auto& [name, source] : {std::pair{"residual", &fit.Residual}, {"total", &fit.Total}}) {
    PrintRow({name, Number(source->SumOfSquares), std::to_string(source->DegreesOfFreedom),
              Number(source->MeanSquare), "n/a", "n/a"});
  }
  std::cout << "\n";
}

}  // namespace

std::string StatisticText(const Statistic& value) {
  return Number(value);
}

void PrintNameValue(const std::string& name, const std::string& value) {
  PrintLine(name, value);
}

void PrintTableRow(const std::vector<std::string>& cells) {
  PrintRow(cells);
}

void PrintStatistics(const FitGoodness& fit) {
  if (!fit.Estimable()) {
    PrintLine("observations", std::to_string(fit.Observations));
    PrintLine("parameters", std::to_string(fit.Parameters));
    PrintLine("rank", std::to_string(fit.Rank));
    PrintLine("degenerate", fit.DegenerateReason);
    std::cout << "\n";
    return;
  }
  // The goodness-of-fit lines first, in the order scripts already read them.
  PrintLine("R2", Number(fit.RSquared));
  PrintLine("adjusted_R2", Number(fit.AdjustedRSquared));
  PrintLine("standard_error", Number(fit.StandardError));
  for (size_t j = 0; j < fit.Coefficients.size(); ++j) {
    PrintLine("se_a" + std::to_string(j), Number(fit.Coefficients[j].StandardError));
  }
  PrintLine("observations", std::to_string(fit.Observations));
  PrintLine("parameters", std::to_string(fit.Parameters));
  PrintLine("residual_df", std::to_string(fit.ResidualDegreesOfFreedom()));
  PrintLine("rank", std::to_string(fit.Rank));
  PrintLine("exact_fit", fit.ExactFit ? "yes" : "no");
  PrintLine("confidence_level", Number(kConfidenceLevel));
  PrintLine("t_quantile", Number(fit.TQuantile));
  PrintLine("F", Number(fit.FStatistic));
  PrintLine("F_p_value", Number(fit.FPValue));
  PrintLine("AIC", Number(fit.Aic));
  PrintLine("BIC", Number(fit.Bic));
  const std::optional<int32_t> digits = fit.Precision.TrustedDigits();
  PrintLine("trusted_digits", digits ? std::to_string(*digits) : "n/a");
  PrintLine("report_sum_of_squares", Number(fit.Precision.ReportResidualSquares));
  PrintLine("precision_warning", fit.Precision.DigitsLost() ? "yes" : "no");
  if (const std::string text = PrecisionText(fit.Precision); !text.empty()) {
    PrintLine("precision", text);
  }
  if (fit.ExactFit) PrintLine("exact_fit_note", kExactFitText);
  std::cout << "\n";
  PrintCoefficients(fit);
  PrintVarianceTable(fit);
}

void PrintDegreeComparison(const DegreeComparison& comparison) {
  std::cout << "degrees\n";
  PrintRow({"degree", "sum_of_squares", "residual_standard_error", "R2", "adjusted_R2", "AIC",
            "BIC", "reported"});
  for (const PolyFitStatistics& fit : comparison.Fits) {
    PrintRow({std::to_string(fit.Degree), Number(fit.Residual.SumOfSquares),
              Number(fit.StandardError), Number(fit.RSquared), Number(fit.AdjustedRSquared),
              Number(fit.Aic), Number(fit.Bic),
              fit.Degree == comparison.ReportedDegree ? "yes" : "no"});
  }
  std::cout << "\n";
  if (comparison.SimplerDegree != 0) {
    PrintLine("hint", SimplerDegreeHint(comparison.SimplerDegree));
  }
}

void PrintVarianceInflation(const FitGoodness& fit, const std::vector<int32_t>& parameters) {
  std::cout << "vif\n";
  PrintRow({"input", "parameter", "VIF", "collinear"});
  for (size_t j = 0; j < fit.VarianceInflation.size() && j < parameters.size(); ++j) {
    const Statistic& factor = fit.VarianceInflation[j];
    PrintRow({"x" + std::to_string(j + 1), std::to_string(parameters[j]), Number(factor),
              IsCollinear(factor) ? "yes" : "no"});
  }
  std::cout << "\n";
  if (const std::string text = CollinearityText(fit.VarianceInflation, InputNames(parameters));
      !text.empty()) {
    PrintLine("collinearity", text);
  }
}
