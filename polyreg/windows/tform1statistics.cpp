// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of the reported fit: the line under the report and the
// statistics page, with the degree comparison.
#include "fitstatisticstext.h"
#include "guard.h"
#include "localedecimal.h"
#include "polyreg/core/degreecomparison.h"
#include "polyreg/core/degreetable.h"
#include "polyreg/windows/tform1.h"
#include "statisticstables.h"

// Compares the degrees up to the reported fit's page: the reported fit fills the line and the
// tables, and the same fit goes to the prediction page through SetPredictionFit. Button3Click
// calls ClearStatistics once the new report is loaded and ShowStatistics as its last step, so a
// failure in between leaves line, page and prediction empty together.
void TForm1::ShowStatistics() {
  const char separator = LocaleDecimalSeparator();
  const DegreeComparison comparison = CompareDegrees(state_, state_.PolyDegree);
  const PolyFitStatistics& fit = comparison.Reported();
  StatsLine->Show(QString::fromStdString(FitStatisticsText(fit, separator)));
  StatsPage->Clear();
  std::vector<std::string> lines = {"Gradul raportat: " + std::to_string(fit.Degree)};
  for (const std::string& line : ModelLines(fit, separator)) lines.push_back(line);
  StatsPage->AddLines(lines);
  StatsPage->AddTable(CoefficientTable(fit, separator));
  StatsPage->AddTable(VarianceTable(fit, separator));
  StatsPage->AddTable(DegreeTable(comparison, separator));
  // A SimplerDegree of 0 stands for no simpler degree to suggest, and the hint is left out.
  if (comparison.SimplerDegree != 0) {
    StatsPage->AddLines({SimplerDegreeHint(comparison.SimplerDegree)});
  }
  SetPredictionFit(fit);
}

void TForm1::ClearStatistics() {
  StatsLine->Clear();
  StatsPage->Clear();
  ClearPrediction();
}

void TForm1::StatsTableCopy(TextGrid* table) {
  RunGuarded(prompts_, [&] { prompts_.CopyTextToClipboard(table->SelectionText()); });
}
