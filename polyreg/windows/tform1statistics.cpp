// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of the fit shown: the lines under the report and the
// statistics page, with the degree comparison.
#include "polyreg/core/degreecomparison.h"
#include "polyreg/core/degreetable.h"
#include "polyreg/windows/tform1.h"
#include "toolkit/controls/localedecimal.h"
#include "toolkit/pages/fitstatisticspage.h"

void TForm1::ShowStatistics(const DegreeComparison& comparison, const ShownFit& shown) {
  const char separator = LocaleDecimalSeparator();
  const PolyFitStatistics& fit = shown.Statistics;
  const std::string fitText = ShownFitText(shown, comparison, separator);
  FitLine->Show(QString::fromStdString(fitText));
  FitStatisticsAdditions additions;
  additions.Observations = "puncte";
  additions.Heading = {"Gradul raportat: " + std::to_string(comparison.ReportedDegree)};
  additions.Table = DegreeTable(comparison, separator);
  if (!fitText.empty()) additions.Heading.push_back(fitText);
  // A lower degree clearly better is already told, more strongly.
  if (comparison.SimplerDegree != 0 && comparison.BetterDegree == 0) {
    additions.Remarks = {SimplerDegreeHint(comparison.SimplerDegree)};
  }
  ShowFitStatistics(*StatsLine, *StatsPage, fit, additions);
  SetPredictionFit(fit);
  ShowDiagnostics(fit);
  SetReport(comparison);
}

void TForm1::ClearStatistics() {
  FitLine->Clear();
  ClearFitStatistics(*StatsLine, *StatsPage);
  ClearPrediction();
  DiagPage->Clear();
  Reports->SetReport(std::nullopt);
}

void TForm1::StatsTableCopy(TextGrid* table) {
  prompts_.CopyTextToClipboard(table->SelectionText());
}
