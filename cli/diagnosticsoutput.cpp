// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/diagnosticsoutput.h"

#include <iostream>

#include "cli/plaintext.h"
#include "cli/statistics.h"

namespace {

const char* Influence(const ObservationDiagnostics& row) {
  if (row.StronglyInfluential) return "strong";
  return YesNo(row.Influential);
}

// "name value", and "name_note reason" when the value is absent.
void PrintTest(const std::string& name, const Statistic& value, const std::string& undefined) {
  PrintNameValue(name, StatisticText(value));
  if (!undefined.empty()) PrintNameValue(name + "_note", undefined);
}

void PrintTests(const FitDiagnostics& d) {
  if (!d.Undefined.empty()) PrintNameValue("diagnostics_note", d.Undefined);
  PrintNameValue("leverage_limit", StatisticText(d.LeverageLimit));
  PrintNameValue("influence_limit", StatisticText(d.InfluenceLimit));
  PrintTest("durbin_watson", d.DurbinWatson, d.DurbinWatsonUndefined);
  PrintNameValue("breusch_pagan", StatisticText(d.BreuschPagan.ChiSquare));
  PrintNameValue("breusch_pagan_df", std::to_string(d.BreuschPagan.DegreesOfFreedom));
  PrintTest("breusch_pagan_p_value", d.BreuschPagan.PValue, d.BreuschPagan.Undefined);
  PrintNameValue("shapiro_wilk_w", StatisticText(d.ShapiroWilk.W));
  PrintTest("shapiro_wilk_p_value", d.ShapiroWilk.PValue, d.ShapiroWilk.Undefined);
  std::cout << "\n";
}

void PrintObservations(const FitDiagnostics& d) {
  std::cout << "observations\n";
  PrintTableRow({"row", "fitted", "residual", "leverage", "standardized_residual",
                 "studentized_residual", "cooks_distance", "dffits", "bonferroni_p_value",
                 "outlier", "high_leverage", "influential"});
  for (const ObservationDiagnostics& row : d.Rows) {
    PrintTableRow({std::to_string(row.Row), StatisticText(row.Fitted), StatisticText(row.Residual),
                   StatisticText(row.Leverage), StatisticText(row.StandardizedResidual),
                   StatisticText(row.StudentizedResidual), StatisticText(row.CooksDistance),
                   StatisticText(row.Dffits), StatisticText(row.OutlierPValue), YesNo(row.Outlier),
                   YesNo(row.HighLeverage), Influence(row)});
  }
  std::cout << "\n";
  for (const ObservationDiagnostics& row : d.Rows) {
    if (!row.Undefined.empty())
      PrintNameValue("row_note", std::to_string(row.Row) + " " + row.Undefined);
  }
}

Json Note(const std::string& text) {
  return text.empty() ? Json(nullptr) : Json(text);
}

}  // namespace

void PrintDiagnostics(const FitDiagnostics& d) {
  PrintTests(d);
  PrintObservations(d);
}

void AddDiagnosticsJson(Json& document, const FitDiagnostics& d) {
  Json rows = Json::array();
  for (const ObservationDiagnostics& row : d.Rows) {
    rows.push_back({{"row", row.Row},
                    {"fitted", JsonNumber(row.Fitted)},
                    {"residual", JsonNumber(row.Residual)},
                    {"leverage", JsonNumber(row.Leverage)},
                    {"standardized_residual", JsonNumber(row.StandardizedResidual)},
                    {"studentized_residual", JsonNumber(row.StudentizedResidual)},
                    {"cooks_distance", JsonNumber(row.CooksDistance)},
                    {"dffits", JsonNumber(row.Dffits)},
                    {"bonferroni_p_value", JsonNumber(row.OutlierPValue)},
                    {"outlier", row.Outlier},
                    {"high_leverage", row.HighLeverage},
                    {"influential", row.Influential},
                    {"strongly_influential", row.StronglyInfluential},
                    {"note", Note(row.Undefined)}});
  }
  document["observations"] = rows;
  document["diagnostics_note"] = Note(d.Undefined);
  document["leverage_limit"] = JsonNumber(d.LeverageLimit);
  document["influence_limit"] = JsonNumber(d.InfluenceLimit);
  document["durbin_watson"] = JsonNumber(d.DurbinWatson);
  document["breusch_pagan"] = {{"statistic", JsonNumber(d.BreuschPagan.ChiSquare)},
                               {"df", d.BreuschPagan.DegreesOfFreedom},
                               {"p_value", JsonNumber(d.BreuschPagan.PValue)},
                               {"note", Note(d.BreuschPagan.Undefined)}};
  document["shapiro_wilk"] = {{"w", JsonNumber(d.ShapiroWilk.W)},
                              {"p_value", JsonNumber(d.ShapiroWilk.PValue)},
                              {"note", Note(d.ShapiroWilk.Undefined)}};
}
