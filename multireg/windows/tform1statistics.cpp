// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of the fit: the lines under the two reports and the
// statistics page, with the variance inflation of every input.
#include "fitmessages.h"
#include "fitstatisticstext.h"
#include "guard.h"
#include "localedecimal.h"
#include "multireg/core/fitstatistics.h"
#include "multireg/windows/tform1.h"
#include "statisticstables.h"

void TForm1::ShowStatistics(const MultiFitStatistics& fit, bool reportMissing) {
  const char separator = LocaleDecimalSeparator();
  const std::vector<std::string> names = InputNames(InputParameters(state_), state_.ColumnNames);
  const std::string collinearity = CollinearityText(fit.VarianceInflation, names);
  std::string line = FitStatisticsText(fit, separator);
  if (reportMissing) {
    line +=
        "\n" + std::string(kReportMissingNote) + (collinearity.empty() ? "" : " " + collinearity);
  }
  StatsLine->Show(QString::fromStdString(line));
  StatsPage->Clear();
  if (reportMissing) StatsPage->AddLines({kReportMissingNote});
  StatsPage->AddLines(ModelLines(fit, separator, "determinari"));
  StatsPage->AddTable(CoefficientTable(fit, separator));
  StatsPage->AddTable(VarianceTable(fit, separator));
  StatsPage->AddTable(VarianceInflationTable(fit, names, separator));
  if (!collinearity.empty()) StatsPage->AddLines({collinearity});
  SetPredictionFit(fit);
  resultsSelection_ = CurrentSelection();
  ShowDiagnostics(fit);
}

void TForm1::ClearStatistics() {
  StatsLine->Clear();
  StatsPage->Clear();
  ClearPrediction();
  DiagPage->Clear();
}

void TForm1::StatsTableCopy(TextGrid* table) {
  RunGuarded(prompts_, [&] { prompts_.CopyTextToClipboard(table->SelectionText()); });
}
