// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/pages/fitstatisticspage.h"

#include "shared/present/fitstatisticstext.h"
#include "shared/present/statisticstables.h"
#include "toolkit/controls/localedecimal.h"

// Fills the note under a report and the statistics page from one fit, reading the locale's decimal
// separator once so that both write numbers alike. The page is cleared before anything is added,
// so a repeated call replaces the previous content.
void ShowFitStatistics(NoteBox& line, StatsPanel& page, const FitGoodness& fit,
                       const FitStatisticsAdditions& additions) {
  const char separator = LocaleDecimalSeparator();
  std::string lineText = FitStatisticsText(fit, separator);
  if (!additions.LineNote.empty()) lineText += "\n" + additions.LineNote;
  line.Show(QString::fromStdString(lineText));
  page.Clear();
  if (!additions.Notes.empty()) page.AddLines(additions.Notes);
  // A copy, since additions is const; the model's lines join it so that both go out in one
  // AddLines call.
  std::vector<std::string> lines = additions.Heading;
  for (std::string& model : ModelLines(fit, separator, additions.Observations)) {
    lines.push_back(std::move(model));
  }
  page.AddLines(lines);
  page.AddTable(CoefficientTable(fit, separator));
  page.AddTable(VarianceTable(fit, separator));
  page.AddTable(additions.Table);
  if (!additions.Remarks.empty()) page.AddLines(additions.Remarks);
}

void ClearFitStatistics(NoteBox& line, StatsPanel& page) {
  line.Clear();
  page.Clear();
}
