// SPDX-License-Identifier: GPL-3.0-or-later
// The diagnostics page: its charts and the observations table after a fit,
// the far point marked, a click on a point selecting its row and a row
// marking its points, the table copied with its header, Tab through the
// charts' buttons, and the page cleared with the results. polyreg's point
// 4 lies far off the line of the others (a studentized residual of 19 with
// 3 degrees of freedom, an outlier after Bonferroni); multireg's row 7 lies
// far out in input 1 (leverage 0.94 over 2p/n = 6/7, Cook's distance 2.6
// over 1), and its page has observed against fitted besides.
#include "tests/support/chartclick.h"
#include "tests/support/windowchecks.h"
#include "tests/windows/testedwindow.h"
#include "toolkit/controls/pagecontrol.h"
#include "toolkit/pages/diagnosticspage.h"

namespace {

const QByteArray kOutlier = "1 1.1\n2 1.9\n3 3.05\n4 6.2\n5 5.1\n6 5.95\n";
const QByteArray kFarRow =
    "1 0.5 3.2\n2 1.5 4.1\n3 0.5 6.3\n4 2.5 7.4\n5 1.5 9.2\n6 3 10.1\n12 0 20.5\n";

DiagnosticsPage& Page(const TestedWindow& w) {
  return *w.Get<DiagnosticsPage>("DiagPage");
}

// The fit on the far point, and its page shown.
void FitAndShowThePage(TestedWindow& w) {
  w.Open(w.Write("far.txt", ForTested(kOutlier, kFarRow)));
  w.Fit(ForTested<QStringList>({"1"}, {"3", "1", "2"}));
  w.Get<PageControl>("PageControl1")->ShowPage(w.Get(ForTested<QString>("TabSheet6", "TabSheet5")));
}

}  // namespace

class DiagnosticsTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { w = NewTestedWindow(); }
  void cleanup() { w.reset(); }

  void fitFillsThePage_data();
  void fitFillsThePage();
  void clickOnAPointSelectsItsRow_data();
  void clickOnAPointSelectsItsRow();
  void tableCopiesWithItsHeader();
  void tabReachesEveryControl();
  void clearedWithTheResults_data();
  void clearedWithTheResults();

 private:
  std::unique_ptr<TestedWindow> w;
};

void DiagnosticsTest::fitFillsThePage_data() {
  QTest::addColumn<int>("charts");
  QTest::addColumn<int>("points");  // of each chart
  QTest::addColumn<int>("markedRow");
  QTest::addColumn<QString>("mark");
  QTest::addColumn<QString>("observed");  // the marked row's
  if (TestedProgram() == Program::Polyreg) {
    QTest::newRow("polyreg: an outlier") << 4 << 6 << 4 << "A"
                                         << "6.2";
  } else {
    QTest::newRow("multireg: a far row") << 5 << 7 << 7 << "L I!"
                                         << "20.5";
  }
}

void DiagnosticsTest::fitFillsThePage() {
  QFETCH(int, charts);
  QFETCH(int, points);
  QFETCH(int, markedRow);
  QFETCH(QString, mark);
  QFETCH(QString, observed);
  QVERIFY(Page(*w).Charts().isEmpty());
  QVERIFY(Page(*w).Table() == nullptr);
  FitAndShowThePage(*w);
  QVERIFY(w->prompts.boxes.empty());
  QCOMPARE(Page(*w).Charts().size(), charts);
  for (ChartView* chart : Page(*w).Charts()) {
    QCOMPARE(chart->findChild<ChartSeries*>("Points")->Count(), points);
  }
  QCOMPARE(Page(*w).SaveButtons().size(), charts);
  TextGrid* table = Page(*w).Table();
  QVERIFY(table != nullptr);
  QCOMPARE(table->RowCount(), points + 1);
  QCOMPARE(table->Cell(0, 0), QString("Nr."));
  QCOMPARE(table->Cell(1, 0), QString("Marcaj"));
  for (int row = 1; row <= points; ++row)
    QCOMPARE(table->Cell(1, row), row == markedRow ? mark : QString());
  QCOMPARE(table->Cell(2, markedRow), observed);
  if (TestedProgram() == Program::Multireg) {
    // Observed against fitted, with the identity line.
    ChartView* observedChart = Page(*w).Charts().back();
    const QList<QPointF> identity = observedChart->findChild<ChartSeries*>("Line1")->Points();
    QCOMPARE(identity.size(), 2);
    QCOMPARE(identity.front().x(), identity.front().y());
  }
}

// The far point clicked: polyreg's the highest on the residuals, multireg's
// the last in x on residuals against leverage.
void DiagnosticsTest::clickOnAPointSelectsItsRow_data() {
  QTest::addColumn<int>("chart");
  QTest::addColumn<bool>("highest");  // or the last in x
  QTest::addColumn<int>("observation");
  if (TestedProgram() == Program::Polyreg) {
    QTest::newRow("polyreg: the residuals") << 0 << true << 4;
  } else {
    QTest::newRow("multireg: residuals against leverage") << 3 << false << 7;
  }
}

void DiagnosticsTest::clickOnAPointSelectsItsRow() {
  QFETCH(int, chart);
  QFETCH(bool, highest);
  QFETCH(int, observation);
  FitAndShowThePage(*w);
  ChartView& clicked = *Page(*w).Charts()[chart];
  const int count = clicked.findChild<ChartSeries*>("Points")->Count();
  ClickPoint(clicked, "Points", highest ? HighestPoint(clicked, "Points") : count - 1);
  QCOMPARE(Page(*w).SelectedObservation(), observation);
  QCOMPARE(Page(*w).Table()->selectedItems().front()->row(), observation - 1);
  for (ChartView* each : Page(*w).Charts()) {
    QCOMPARE(each->findChild<ChartSeries*>("Mark")->Count(), 1);
  }
  // A row chosen in the table marks its points.
  Page(*w).Table()->selectRow(0);
  QCOMPARE(Page(*w).SelectedObservation(), 1);
  ChartView& residuals = *Page(*w).Charts().front();
  const QPointF mark = residuals.findChild<ChartSeries*>("Mark")->Points().front();
  QCOMPARE(mark.x(), residuals.findChild<ChartSeries*>("Points")->Points().front().x());
  // A click away from every point changes nothing.
  QTest::mouseClick(residuals.viewport(), Qt::LeftButton, {}, QPoint(2, 2));
  QCOMPARE(Page(*w).SelectedObservation(), 1);
}

void DiagnosticsTest::tableCopiesWithItsHeader() {
  FitAndShowThePage(*w);
  Page(*w).Table()->setFocus();
  QTest::keyClick(Page(*w).Table(), Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = w->prompts.clipboardText.split('\n');
  QVERIFY(lines.front().startsWith("Nr.\tMarcaj\tMasurat\tCalculat\tReziduu\tLevier h"));
  // The header, a row for each point and the final line feed.
  QCOMPARE(lines.size(), Page(*w).Table()->RowCount() + 1);
}

// From the page itself, Tab goes through each chart's buttons, then the
// table.
void DiagnosticsTest::tabReachesEveryControl() {
  FitAndShowThePage(*w);
  w->Form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w->Form));
  Page(*w).setFocus();
  QStringList stops{"DiagPage"};
  for (int k = 1; k <= Page(*w).Charts().size(); ++k)
    stops << QString("DiagCopy%1").arg(k) << QString("DiagSave%1").arg(k);
  stops << "DiagTable";
  QCOMPARE(TabStops(*w->Form, int(stops.size())), stops);
}

// polyreg's page goes with a new file, multireg's with the selection reset.
void DiagnosticsTest::clearedWithTheResults_data() {
  QTest::addColumn<QString>("change");
  if (TestedProgram() == Program::Polyreg) {
    QTest::newRow("polyreg: a new file") << "a new file";
  } else {
    QTest::newRow("multireg: the selection reset") << "the selection reset";
  }
}

void DiagnosticsTest::clearedWithTheResults() {
  QFETCH(QString, change);
  FitAndShowThePage(*w);
  const qsizetype charts = Page(*w).Charts().size();
  QVERIFY(charts > 0);
  if (change == "a new file") {
    w->Open(w->Write("other.txt", "1 2\n2 3\n3 5\n"));
  } else {
    auto* first = w->Get<EditBox>("Edit6");
    QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(first, Qt::Key_Backspace);
  }
  QVERIFY(Page(*w).Charts().isEmpty());
  QVERIFY(Page(*w).Table() == nullptr);
  if (change == "a new file") {
    w->Fit({"1"});
    QCOMPARE(Page(*w).Charts().size(), charts);
  }
}

QTEST_MAIN(DiagnosticsTest)
#include "diagnostics_test.moc"
