// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of the fit shown: the lines under the report and the
// statistics page, with the degree comparison.
#include "fitstatisticstext.h"
#include "guard.h"
#include "localedecimal.h"
#include "polyreg/core/degreecomparison.h"
#include "polyreg/core/degreetable.h"
#include "polyreg/windows/tform1.h"
#include "statisticstables.h"

void TForm1::ShowStatistics(const DegreeComparison& comparison, const ShownFit& shown) {
  const char separator = LocaleDecimalSeparator();
  const PolyFitStatistics& fit = shown.Statistics;
  const std::string fitText = ShownFitText(shown, comparison, separator);
  FitLine->Show(QString::fromStdString(fitText));
  StatsLine->Show(QString::fromStdString(FitStatisticsText(fit, separator)));
  StatsPage->Clear();
  std::vector<std::string> lines = {"Gradul raportat: " +
                                    std::to_string(comparison.ReportedDegree)};
  if (!fitText.empty()) lines.push_back(fitText);
  for (const std::string& line : ModelLines(fit, separator)) lines.push_back(line);
  StatsPage->AddLines(lines);
  StatsPage->AddTable(CoefficientTable(fit, separator));
  StatsPage->AddTable(VarianceTable(fit, separator));
  StatsPage->AddTable(DegreeTable(comparison, separator));
  // A lower degree clearly better is already told, more strongly.
  if (comparison.SimplerDegree != 0 && comparison.BetterDegree == 0) {
    StatsPage->AddLines({SimplerDegreeHint(comparison.SimplerDegree)});
  }
  SetPredictionFit(fit);
  ShowDiagnostics(fit);
}

void TForm1::ClearStatistics() {
  FitLine->Clear();
  StatsLine->Clear();
  StatsPage->Clear();
  ClearPrediction();
  DiagPage->Clear();
}

void TForm1::StatsTableCopy(TextGrid* table) {
  RunGuarded(prompts_, [&] { prompts_.CopyTextToClipboard(table->SelectionText()); });
}
