// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/present/statisticstables.h"

#include <cmath>

#include "shared/numbers/numberformats.h"
#include "shared/present/fitmessages.h"
#include "shared/present/statisticcatalogue.h"

namespace {

// Writes a fit's statistics as text cells, tables and lines for the statistics page. The tables
// read the fit's members directly, while ModelLines takes its middle lines from the catalogue:
// PageLine looks up each key's row, ItemText adds the label and ValueCell writes the value by the
// row's format. Real numbers go through StatisticCell, which gives "-" for an undefined one.
// Nothing is kept between calls, and models that cannot be estimated leave early with less
// content.
std::string ValueCell(const StatisticRow& row, const StatisticValue& value, char decimalSeparator) {
  switch (row.Format) {
    case StatisticFormat::Real:
      return StatisticCell(value.Number, decimalSeparator);
    case StatisticFormat::Count:
      return value.Whole() ? std::to_string(*value.Whole()) : "-";
    case StatisticFormat::YesNo:
      return value.Yes() ? "da" : "nu";
    case StatisticFormat::Text:
      break;
  }
  return value.Text;
}

// "label = value", with a test statistic's degrees of freedom after its
// label; a sentence alone.
std::string ItemText(const StatisticRow& row, const StatisticValue& value, char decimalSeparator) {
  // Without a label the value stands alone. This is the case that can come back empty, as the
  // exact-fit note does when the fit is not exact.
  if (row.Label.empty()) return ValueCell(row, value, decimalSeparator);
  std::string label(row.Label);
  for (size_t k = 0; k < value.DegreesOfFreedom.size(); ++k) {
    // The first number opens the bracket and later ones follow a comma: 1 and 38 turn "F" into
    // "F(1, 38)". With no degrees of freedom, no bracket is opened or closed.
    label += (k == 0 ? "(" : ", ") + std::to_string(value.DegreesOfFreedom[k]);
  }
  if (!value.DegreesOfFreedom.empty()) label += ")";
  return label + " = " + ValueCell(row, value, decimalSeparator);
}

// A sentence with nothing to say is left out, and a line left empty.
std::string PageLine(const FitGoodness& fit, std::span<const PageItem> items,
                     char decimalSeparator) {
  std::string line;
  for (const PageItem& item : items) {
    const StatisticRow& row = FindStatistic(item.Key);
    const std::string text = ItemText(row, row.Get(fit), decimalSeparator);
    // The text before an item is added together with it, so an item left out leaves no stray
    // separator.
    if (!text.empty()) line += std::string(item.Before) + text;
  }
  return line;
}

}  // namespace

std::string StatisticCell(const Statistic& value, char decimalSeparator) {
  return value ? FormatGeneral(*value, decimalSeparator) : "-";
}

TextTable CoefficientTable(const FitGoodness& fit, char decimalSeparator) {
  // Rounded, not cut off, since a level such as 0.95 has no exact binary form and its product with
  // 100 could fall just under the whole number.
  const std::string level = std::to_string(std::lround(kConfidenceLevel * 100));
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
  // F and p start as empty cells, not "-": they have no meaning for the residual and total rows,
  // and the regression row gets its own below.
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
  // The headings alone are returned here, so callers must expect a table without rows.
  if (!fit.Estimable()) return table;
  table.Rows = {row("Regresie", fit.Regression), row("Reziduala", fit.Residual),
                row("Total", fit.Total)};
  // Row 0 is the regression, and cells 4 and 5 are the F and p columns; a change to the row order
  // or the headings must change these indexes too.
  table.Rows[0][4] = StatisticCell(fit.FStatistic, decimalSeparator);
  table.Rows[0][5] = StatisticCell(fit.FPValue, decimalSeparator);
  return table;
}

TextTable VarianceInflationTable(const FitGoodness& fit, const std::vector<std::string>& inputNames,
                                 char decimalSeparator) {
  TextTable table{
      "Factorii de inflatie a variantei (VIF)", {"Intrare", "VIF", "Aproape colineara"}, {}};
  // Stops at the shorter list: three factors with two names give two rows.
  for (size_t j = 0; j < fit.VarianceInflation.size() && j < inputNames.size(); ++j) {
    const Statistic& factor = fit.VarianceInflation[j];
    table.Rows.push_back({inputNames[j], StatisticCell(factor, decimalSeparator),
                          IsCollinear(factor) ? "da" : "nu"});
  }
  return table;
}

std::vector<std::string> ModelLines(const FitGoodness& fit, char decimalSeparator,
                                    const char* observations) {
  const int32_t df = fit.ResidualDegreesOfFreedom();
  if (!fit.Estimable()) {
    // The size leaves out n - p, and the reason stays an element of its own because AddModelLines
    // finds the warning by comparing whole lines.
    return {"n = " + std::to_string(fit.Observations) + " " + observations +
                ", p = " + std::to_string(fit.Parameters) + " coeficienti",
            fit.DegenerateReason};
  }
  std::vector<std::string> lines = {"n = " + std::to_string(fit.Observations) + " " + observations +
                                    ", p = " + std::to_string(fit.Parameters) +
                                    " coeficienti, n - p = " + std::to_string(df) +
                                    " grade de libertate reziduale"};
  for (const std::span<const PageItem> items : Orders().PageLines) {
    // A line whose items all came out empty is dropped, so the page shows no blank line for it.
    if (std::string line = PageLine(fit, items, decimalSeparator); !line.empty()) {
      lines.push_back(std::move(line));
    }
  }
  if (!fit.Precision.CorrectDigits.empty()) {
    std::string digits = "Cifre corecte ale coeficientilor raportului (din " +
                         std::to_string(fit.Precision.PrintedDigits) +
                         " tiparite; un coeficient mai mic decat eroarea lui standard se judeca "
                         "fata de aceasta):";
    for (size_t j = 0; j < fit.Precision.CorrectDigits.size(); ++j) {
      // Digits 6 and 5 give " a0 6, a1 5"; the number behind each "a" is the coefficient's
      // position, as in CoefficientTable.
      digits += (j == 0 ? " a" : ", a") + std::to_string(j) + " " +
                std::to_string(fit.Precision.CorrectDigits[j]);
    }
    lines.push_back(digits + ".");
  }
  // Added exactly as PrecisionText returns it, since AddModelLines compares against the same call
  // to mark it as a warning.
  if (const std::string precision = PrecisionText(fit.Precision); !precision.empty()) {
    lines.push_back(precision);
  }
  return lines;
}
