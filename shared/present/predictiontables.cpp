// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/present/predictiontables.h"

#include <cmath>

#include "shared/present/statisticstables.h"

namespace {

// Turns a fit's interval basis and a list of predicted rows into finished text. PredictionLines
// says what the intervals rest on, while ForwardTable builds a heading row and then one row of
// cells per prediction, in the same column order. Both take their percentage from Level, so the
// wording follows kConfidenceLevel.
std::string Level() {
  return std::to_string(std::lround(kConfidenceLevel * 100)) + "%";
}

void AddInterval(std::vector<std::string>& cells, const std::optional<Interval>& interval,
                 char separator) {
  // A missing interval still gives two cells, so the cells after it stay under their own headings.
  cells.push_back(interval ? StatisticCell(interval->Lower, separator) : "-");
  cells.push_back(interval ? StatisticCell(interval->Upper, separator) : "-");
}

}  // namespace

std::vector<std::string> PredictionLines(const FitGoodness& fit, char decimalSeparator) {
  std::vector<std::string> lines = {
      "Nivel de incredere " + Level() + ": t = " + StatisticCell(fit.TQuantile, decimalSeparator) +
      ", s = " + StatisticCell(fit.StandardError, decimalSeparator) +
      ", n - p = " + std::to_string(fit.ResidualDegreesOfFreedom()) + " grade de libertate"};
  if (const std::string reason = IntervalBasisText(BasisOf(fit)); !reason.empty()) {
    lines.push_back(reason);
  }
  return lines;
}

TextTable ForwardTable(const std::vector<std::string>& inputNames,
                       const std::vector<ForwardRow>& rows, char decimalSeparator) {
  TextTable table{"Predictie", inputNames, {}};
  for (const char* name : {"ŷ", "IC inferior", "IC superior", "IP inferior", "IP superior"}) {
    std::string text = name;
    // Byte 2 is just behind the letters "IC" or "IP": at a level of 0.95, "IC inferior" becomes
    // "IC 95% inferior". The ŷ heading has no level to name.
    if (text != "ŷ") text.insert(2, " " + Level());
    table.Header.push_back(text);
  }
  table.Header.push_back("Extrapolare");
  for (const ForwardRow& row : rows) {
    std::vector<std::string> cells;
    cells.reserve(row.Inputs.size() + 6);
    for (long double v : row.Inputs) cells.push_back(StatisticCell(v, decimalSeparator));
    cells.push_back(StatisticCell(row.Result.Fitted, decimalSeparator));
    AddInterval(cells, row.Result.Mean, decimalSeparator);
    AddInterval(cells, row.Result.NewValue, decimalSeparator);
    cells.push_back(row.Extrapolation ? "da" : "nu");
    table.Rows.push_back(cells);
  }
  return table;
}
