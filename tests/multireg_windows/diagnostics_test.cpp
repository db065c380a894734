// SPDX-License-Identifier: GPL-3.0-or-later
// The diagnostics page: the four charts and observed against fitted after
// a computation, the far determination marked, a click on its point
// selecting its row, and the page cleared with the results.
#include "tests/multireg_windows/windowfixture.h"
#include "tests/support/chartclick.h"
#include "tests/support/windowchecks.h"
#include "toolkit/pages/diagnosticspage.h"

namespace {

// Output 3 on inputs 1 and 2; row 7 lies far out in input 1: leverage
// 0.94 over 2p/n = 6/7, Cook's distance 2.6 over 1.
const QByteArray kFarRow =
    "1 0.5 3.2\n2 1.5 4.1\n3 0.5 6.3\n4 2.5 7.4\n5 1.5 9.2\n6 3 10.1\n12 0 20.5\n";

void Compute(Window& w, const QString& table) {
  w.Validate(table, "3", {"1", "2"});
  w.Get<PageControl>("PageControl1")->ShowPage(w.Get("TabSheet2"));
  w.Click("Button3");
}

}  // namespace

class DiagnosticsTest : public QObject {
  Q_OBJECT
 private slots:
  void computationFillsThePage();
  void clickOnAPointSelectsItsRow();
  void clearedWithTheResults();
};

void DiagnosticsTest::computationFillsThePage() {
  Window w;
  auto* page = w.Get<DiagnosticsPage>("DiagPage");
  QVERIFY(page->Charts().isEmpty());
  Compute(w, w.WriteFile("far.txt", kFarRow));
  QVERIFY(w.prompts.boxes.empty());
  QCOMPARE(page->Charts().size(), 5);
  for (ChartView* chart : page->Charts()) {
    QCOMPARE(chart->findChild<ChartSeries*>("Points")->Count(), 7);
  }
  // Observed against fitted, with the identity line.
  ChartView* observed = page->Charts().back();
  const QList<QPointF> identity = observed->findChild<ChartSeries*>("Line1")->Points();
  QCOMPARE(identity.size(), 2);
  QCOMPARE(identity.front().x(), identity.front().y());
  QCOMPARE(page->Table()->RowCount(), 8);
  QCOMPARE(page->Table()->Cell(1, 7), QString("L I!"));
  QCOMPARE(page->SaveButtons().size(), 5);
}

void DiagnosticsTest::clickOnAPointSelectsItsRow() {
  Window w;
  Compute(w, w.WriteFile("far.txt", kFarRow));
  auto* page = w.Get<DiagnosticsPage>("DiagPage");
  w.Get<PageControl>("PageControl1")->ShowPage(w.Get("TabSheet5"));
  // Residuals against leverage: row 7 has the largest leverage, the last
  // point in x.
  ChartView& leverage = *page->Charts()[3];
  ClickPoint(leverage, "Points", leverage.findChild<ChartSeries*>("Points")->Count() - 1);
  QCOMPARE(page->SelectedObservation(), 7);
  QCOMPARE(page->Table()->selectedItems().front()->row(), 6);
  QCOMPARE(leverage.findChild<ChartSeries*>("Mark")->Count(), 1);
}

void DiagnosticsTest::clearedWithTheResults() {
  Window w;
  const QString table = w.WriteFile("far.txt", kFarRow);
  Compute(w, table);
  auto* page = w.Get<DiagnosticsPage>("DiagPage");
  QCOMPARE(page->Charts().size(), 5);
  w.Empty(w.Editor(1));  // the selection reset
  QVERIFY(page->Charts().isEmpty());
  QVERIFY(page->Table() == nullptr);
}

QTEST_MAIN(DiagnosticsTest)
#include "diagnostics_test.moc"
