// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of the fit: the lines under the two reports and the
// statistics page, with the variance inflation of every input.
#include "multireg/core/fitstatistics.h"
#include "multireg/windows/tform1.h"
#include "shared/present/fitmessages.h"
#include "shared/present/statisticstables.h"
#include "toolkit/controls/localedecimal.h"
#include "toolkit/pages/fitstatisticspage.h"

void TForm1::ShowStatistics(const MultiFitStatistics& fit, bool reportMissing) {
  const std::vector<std::string> names = InputNames(InputParameters(state_), state_.ColumnNames);
  const std::string collinearity = CollinearityText(fit.VarianceInflation, names);
  FitStatisticsAdditions additions;
  additions.Observations = "determinari";
  additions.Table = VarianceInflationTable(fit, names, LocaleDecimalSeparator());
  if (reportMissing) {
    additions.Notes = {kReportMissingNote};
    additions.LineNote =
        std::string(kReportMissingNote) + (collinearity.empty() ? "" : " " + collinearity);
  }
  if (!collinearity.empty()) additions.Remarks = {collinearity};
  ShowFitStatistics(*StatsLine, *StatsPage, fit, additions);
  SetPredictionFit(fit);
  resultsSelection_ = CurrentSelection();
  ShowDiagnostics(fit);
  SetReport(fit, reportMissing);
}

void TForm1::ClearStatistics() {
  ClearFitStatistics(*StatsLine, *StatsPage);
  ClearPrediction();
  DiagPage->Clear();
  Reports->SetReport(std::nullopt);
}

void TForm1::StatsTableCopy(TextGrid* table) {
  prompts_.CopyTextToClipboard(table->SelectionText());
}
