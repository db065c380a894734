// SPDX-License-Identifier: GPL-3.0-or-later
// The diagnostics page: how each determination bears on the fit and the
// tests of its residuals, as charts (observed against fitted among them)
// and a table, after every computation.
#include "chartsave.h"
#include "diagnosticstables.h"
#include "guard.h"
#include "localedecimal.h"
#include "look.h"
#include "multireg/windows/tform1.h"
#include "multireg/windows/windowmessages.h"

namespace {

constexpr const char* kDiagnosticsEmptyText =
    "Diagnosticele apar aici dupa calculul regresiei (pagina 'Analiza de regresie').";

}  // namespace

void TForm1::CreateDiagnosticsPage() {
  TabSheet5 = new QWidget;
  TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
  PageControl1->addTab(TabSheet5, QStringLiteral("Diagnostice"));
  DiagPage =
      Place(new DiagnosticsPage(kDiagnosticsEmptyText, TabSheet5), "DiagPage", 8, 8, 766, 680);
  DiagPage->setAccessibleName(QStringLiteral("Diagnosticele regresiei"));
  connect(DiagPage, &DiagnosticsPage::CopyAsked, this, &TForm1::StatsTableCopy);
  connect(DiagPage, &DiagnosticsPage::CopyChartAsked, this, &TForm1::DiagChartCopy);
  connect(DiagPage, &DiagnosticsPage::SaveChartAsked, this, &TForm1::DiagChartSave);
}

void TForm1::ShowDiagnostics(const MultiFitStatistics& fit) {
  const char separator = LocaleDecimalSeparator();
  const FitDiagnostics d = ComputeDiagnostics(fit);
  std::vector<bool> flagged;
  for (const ObservationDiagnostics& row : d.Rows)
    flagged.push_back(!ObservationMarks(row).empty());
  DiagPage->Show(DiagnosticCharts(d, true), DiagnosticLines(d, separator),
                 ObservationTable(d, separator), flagged);
}

void TForm1::DiagChartCopy(ChartView* chart) {
  RunGuarded(prompts_, [&] {
    prompts_.CopyImageToClipboard(chart->GrabOnWhite());
    prompts_.ShowMessage(kChartCopiedMessage);
  });
}

void TForm1::DiagChartSave(ChartView* chart) {
  RunGuarded(prompts_, [&] { SaveChartAs(prompts_, *chart, kChartSaveTexts); });
}
