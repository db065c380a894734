// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/pages/diagnosticscontroller.h"

#include "shared/present/diagnosticstables.h"
#include "toolkit/chart/chartsave.h"
#include "toolkit/controls/localedecimal.h"
#include "toolkit/controls/look.h"
#include "toolkit/prompts/guard.h"

DiagnosticsController::DiagnosticsController(PageControl& pages, Prompts& prompts, Options options,
                                             const DiagnosticsTexts& texts)
    : QObject(&pages),
      prompts_(prompts),
      chartTexts_(texts.charts),
      observedChart_(options.observedChart),
      sheet_(new QWidget) {
  pages.addTab(sheet_, QString::fromUtf8(texts.tab));
  page_ = Place(new DiagnosticsPage(options.emptyText, texts.page, sheet_), "DiagPage", 8, 8,
                options.area.width(), options.area.height());
  page_->setAccessibleName(QString::fromUtf8(texts.name));
  ConnectGuarded(
      page_, &DiagnosticsPage::CopyAsked, this,
      [this](TextGrid* table) { prompts_.CopyTextToClipboard(table->SelectionText()); }, prompts_);
  ConnectGuarded(
      page_, &DiagnosticsPage::CopyChartAsked, this,
      [this](ChartView* chart) { CopyChart(prompts_, *chart, chartTexts_); }, prompts_);
  ConnectGuarded(
      page_, &DiagnosticsPage::SaveChartAsked, this,
      [this](ChartView* chart) { SaveChartAs(prompts_, *chart, chartTexts_); }, prompts_);
}

void DiagnosticsController::Show(const FitGoodness& fit, std::vector<std::string> lines) {
  const char separator = LocaleDecimalSeparator();
  const FitDiagnostics d = ComputeDiagnostics(fit);
  std::vector<bool> flagged;
  flagged.reserve(d.Rows.size());
  for (const ObservationDiagnostics& row : d.Rows)
    flagged.push_back(!ObservationMarks(row).empty());
  for (const std::string& line : DiagnosticLines(d, separator)) lines.push_back(line);
  page_->Show(DiagnosticCharts(d, observedChart_), lines, ObservationTable(d, separator), flagged);
}
