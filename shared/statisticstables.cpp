// SPDX-License-Identifier: GPL-3.0-or-later
#include "statisticstables.h"

#include "fitmessages.h"
#include "numberformats.h"

std::string StatisticCell(const Statistic& value, char decimalSeparator) {
  return value ? FormatGeneral(*value, decimalSeparator) : "-";
}

TextTable CoefficientTable(const FitGoodness& fit, char decimalSeparator) {
  const std::string level = std::to_string(static_cast<int>(kConfidenceLevel * 100 + 0.5L));
  TextTable table{"Coeficientii regresiei",
                  {"Coeficient", "Estimare", "Eroare standard", "t", "p (bilateral)",
                   "IC " + level + "% inferior", "IC " + level + "% superior"},
                  {}};
  for (size_t j = 0; j < fit.Coefficients.size(); ++j) {
    const CoefficientStatistics& c = fit.Coefficients[j];
    table.Rows.push_back({"a" + std::to_string(j), StatisticCell(c.Estimate, decimalSeparator),
                          StatisticCell(c.StandardError, decimalSeparator),
                          StatisticCell(c.TValue, decimalSeparator),
                          StatisticCell(c.PValue, decimalSeparator),
                          StatisticCell(c.LowerBound, decimalSeparator),
                          StatisticCell(c.UpperBound, decimalSeparator)});
  }
  return table;
}

TextTable VarianceTable(const FitGoodness& fit, char decimalSeparator) {
  auto row = [decimalSeparator](const char* name, const VarianceSource& source) {
    return std::vector<std::string>{name,
                                    StatisticCell(source.SumOfSquares, decimalSeparator),
                                    std::to_string(source.DegreesOfFreedom),
                                    StatisticCell(source.MeanSquare, decimalSeparator),
                                    "",
                                    ""};
  };
  TextTable table{"Analiza variantei (ANOVA)",
                  {"Sursa", "Suma patratelor", "Grade de libertate", "Media patratelor", "F", "p"},
                  {}};
  if (!fit.Estimable()) return table;
  table.Rows = {row("Regresie", fit.Regression), row("Reziduala", fit.Residual),
                row("Total", fit.Total)};
  table.Rows[0][4] = StatisticCell(fit.FStatistic, decimalSeparator);
  table.Rows[0][5] = StatisticCell(fit.FPValue, decimalSeparator);
  return table;
}

TextTable VarianceInflationTable(const FitGoodness& fit, const std::vector<std::string>& inputNames,
                                 char decimalSeparator) {
  TextTable table{
      "Factorii de inflatie a variantei (VIF)", {"Intrare", "VIF", "Aproape colineara"}, {}};
  for (size_t j = 0; j < fit.VarianceInflation.size() && j < inputNames.size(); ++j) {
    const Statistic& factor = fit.VarianceInflation[j];
    table.Rows.push_back({inputNames[j], StatisticCell(factor, decimalSeparator),
                          IsCollinear(factor) ? "da" : "nu"});
  }
  return table;
}

std::vector<std::string> ModelLines(const FitGoodness& fit, char decimalSeparator,
                                    const char* observations) {
  auto cell = [decimalSeparator](const Statistic& v) { return StatisticCell(v, decimalSeparator); };
  const int32_t df = fit.ResidualDegreesOfFreedom();
  if (!fit.Estimable()) {
    return {"n = " + std::to_string(fit.Observations) + " " + observations +
                ", p = " + std::to_string(fit.Parameters) + " coeficienti",
            fit.DegenerateReason};
  }
  std::vector<std::string> lines = {
      "n = " + std::to_string(fit.Observations) + " " + observations +
          ", p = " + std::to_string(fit.Parameters) +
          " coeficienti, n - p = " + std::to_string(df) + " grade de libertate reziduale",
      "R² = " + cell(fit.RSquared) + "   R² ajustat = " + cell(fit.AdjustedRSquared) +
          "   eroarea standard a regresiei s = √(SSR / (n - p)) = " + cell(fit.StandardError),
      "Testul F al regresiei: F(" + std::to_string(fit.Regression.DegreesOfFreedom) + ", " +
          std::to_string(df) + ") = " + cell(fit.FStatistic) + ", p = " + cell(fit.FPValue) +
          "   AIC = " + cell(fit.Aic) + "   BIC = " + cell(fit.Bic)};
  if (fit.ExactFit) lines.push_back(kExactFitText);
  if (!fit.Precision.CorrectDigits.empty()) {
    std::string digits = "Cifre corecte ale coeficientilor raportului (din " +
                         std::to_string(fit.Precision.PrintedDigits) +
                         " tiparite; un coeficient mai mic decat eroarea lui standard se judeca "
                         "fata de aceasta):";
    for (size_t j = 0; j < fit.Precision.CorrectDigits.size(); ++j) {
      digits += (j == 0 ? " a" : ", a") + std::to_string(j) + " " +
                std::to_string(fit.Precision.CorrectDigits[j]);
    }
    lines.push_back(digits + ".");
  }
  if (const std::string precision = PrecisionText(fit.Precision); !precision.empty()) {
    lines.push_back(precision);
  }
  return lines;
}
