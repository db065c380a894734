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

void TForm1::ShowStatistics() {
  const char separator = LocaleDecimalSeparator();
  const MultiFitStatistics fit = ComputeMultiStatistics(state_);
  const std::vector<std::string> names = InputNames(InputParameters(state_), state_.ColumnNames);
  StatsLine->Show(QString::fromStdString(FitStatisticsText(fit, separator)));
  StatsPage->Clear();
  StatsPage->AddLines(ModelLines(fit, separator, "determinari"));
  StatsPage->AddTable(CoefficientTable(fit, separator));
  StatsPage->AddTable(VarianceTable(fit, separator));
  StatsPage->AddTable(VarianceInflationTable(fit, names, separator));
  if (const std::string text = CollinearityText(fit.VarianceInflation, names); !text.empty()) {
    StatsPage->AddLines({text});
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
