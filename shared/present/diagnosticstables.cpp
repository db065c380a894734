// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/present/diagnosticstables.h"

#include "shared/present/statisticstables.h"

namespace {

std::string TestLine(const std::string& text, const std::string& undefined) {
  return undefined.empty() ? text : text + " (" + undefined + ")";
}

}  // namespace

std::string ObservationMarks(const ObservationDiagnostics& row) {
  std::string marks;
  auto add = [&marks](const char* mark) {
    marks += (marks.empty() ? "" : " ") + std::string(mark);
  };
  if (row.Outlier) add("A");
  if (row.HighLeverage) add("L");
  if (row.StronglyInfluential) {
    add("I!");
  } else if (row.Influential) {
    add("I");
  }
  return marks;
}

std::vector<std::string> DiagnosticLines(const FitDiagnostics& d, char decimalSeparator) {
  auto cell = [decimalSeparator](const Statistic& v) { return StatisticCell(v, decimalSeparator); };
  const BreuschPaganTest& bp = d.BreuschPagan;
  std::vector<std::string> lines = {
      TestLine("Durbin-Watson (randurile in ordinea fisierului): d = " + cell(d.DurbinWatson),
               d.DurbinWatsonUndefined),
      TestLine("Breusch-Pagan (Koenker): χ²(" + std::to_string(bp.DegreesOfFreedom) +
                   ") = " + cell(bp.ChiSquare) + ", p = " + cell(bp.PValue),
               bp.Undefined),
      TestLine("Shapiro-Wilk (reziduurile): W = " + cell(d.ShapiroWilk.W) +
                   ", p = " + cell(d.ShapiroWilk.PValue),
               d.ShapiroWilk.Undefined),
      "Marcaj: A = valoare aberanta (p Bonferroni < 0" + std::string(1, decimalSeparator) +
          "05), L = levier mare (h > 2p/n = " + cell(d.LeverageLimit) +
          "), I = influenta (Cook > 4/n = " + cell(d.InfluenceLimit) +
          "), I! = influenta puternica (Cook > 1)."};
  if (!d.Undefined.empty()) lines.push_back(d.Undefined);
  for (const ObservationDiagnostics& row : d.Rows) {
    if (!row.Undefined.empty()) {
      lines.push_back("Randul " + std::to_string(row.Row) + ": " + row.Undefined);
    }
  }
  return lines;
}

TextTable ObservationTable(const FitDiagnostics& d, char decimalSeparator) {
  auto cell = [decimalSeparator](const Statistic& v) { return StatisticCell(v, decimalSeparator); };
  TextTable table{"Observatiile",
                  {"Nr.", "Marcaj", "Masurat", "Calculat", "Reziduu", "Levier h", "Standardizat",
                   "Studentizat", "Cook", "DFFITS", "p Bonferroni"},
                  {}};
  for (const ObservationDiagnostics& row : d.Rows) {
    table.Rows.push_back({std::to_string(row.Row), ObservationMarks(row), cell(row.Observed),
                          cell(row.Fitted), cell(row.Residual), cell(row.Leverage),
                          cell(row.StandardizedResidual), cell(row.StudentizedResidual),
                          cell(row.CooksDistance), cell(row.Dffits), cell(row.OutlierPValue)});
  }
  return table;
}
