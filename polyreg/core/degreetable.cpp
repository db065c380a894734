// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/degreetable.h"

#include <cmath>

TextTable DegreeTable(const DegreeComparison& comparison, char decimalSeparator) {
  auto cell = [decimalSeparator](const Statistic& v) { return StatisticCell(v, decimalSeparator); };
  TextTable table{"Comparatia gradelor",
                  {"Grad", "SSR", "Abaterea standard √(SSR/(n-1))", "s = √(SSR/(n-p))", "R²",
                   "R² ajustat", "AIC", "BIC", "Raportat"},
                  {}};
  for (const PolyFitStatistics& fit : comparison.Fits) {
    Statistic reportDeviation;
    if (fit.Residual.SumOfSquares && fit.Observations > 1) {
      reportDeviation = std::sqrt(*fit.Residual.SumOfSquares / (fit.Observations - 1));
    }
    table.Rows.push_back({std::to_string(fit.Degree), cell(fit.Residual.SumOfSquares),
                          cell(reportDeviation), cell(fit.StandardError), cell(fit.RSquared),
                          cell(fit.AdjustedRSquared), cell(fit.Aic), cell(fit.Bic),
                          fit.Degree == comparison.ReportedDegree ? "da" : ""});
  }
  return table;
}
