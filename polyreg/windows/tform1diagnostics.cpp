// SPDX-License-Identifier: GPL-3.0-or-later
// The diagnostics page: how each point bears on the reported fit and the
// tests of its residuals, as charts and a table, after every run.
#include "diagnosticstables.h"
#include "guard.h"
#include "localedecimal.h"
#include "look.h"
#include "polyreg/windows/chartactions.h"
#include "polyreg/windows/tform1.h"

namespace {

constexpr const char* kDiagnosticsEmptyText =
    "Diagnosticele apar aici dupa calculul regresiei (pagina 'Analiza de regresie', OK).";

}  // namespace

void TForm1::CreateDiagnosticsPage() {
  TabSheet6 = new QWidget;
  TabSheet6->setObjectName("TabSheet6");
  SetButtonFaceBackground(*TabSheet6);
  PageControl1->addTab(TabSheet6, "Diagnostice");
  DiagPage =
      Place(new DiagnosticsPage(kDiagnosticsEmptyText, TabSheet6), "DiagPage", 8, 8, 821, 530);
  DiagPage->setFont(PixelFont(font(), 12, false));
  DiagPage->setAccessibleName("Diagnosticele regresiei");
  connect(DiagPage, &DiagnosticsPage::CopyAsked, this, &TForm1::StatsTableCopy);
  connect(DiagPage, &DiagnosticsPage::CopyChartAsked, this, &TForm1::DiagChartCopy);
  connect(DiagPage, &DiagnosticsPage::SaveChartAsked, this, &TForm1::DiagChartSave);
}

void TForm1::ShowDiagnostics(const PolyFitStatistics& fit) {
  const char separator = LocaleDecimalSeparator();
  const FitDiagnostics d = ComputeDiagnostics(fit);
  std::vector<bool> flagged;
  for (const ObservationDiagnostics& row : d.Rows)
    flagged.push_back(!ObservationMarks(row).empty());
  std::vector<std::string> lines = {"Gradul raportat: " + std::to_string(fit.Degree)};
  for (const std::string& line : DiagnosticLines(d, separator)) lines.push_back(line);
  DiagPage->Show(DiagnosticCharts(d, false), lines, ObservationTable(d, separator), flagged);
}

void TForm1::DiagChartCopy(ChartView* chart) {
  RunGuarded(prompts_, [&] { CopyChart(prompts_, *chart); });
}

void TForm1::DiagChartSave(ChartView* chart) {
  RunGuarded(prompts_, [&] { SaveChart(prompts_, *chart); });
}
