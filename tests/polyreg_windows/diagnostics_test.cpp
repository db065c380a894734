// SPDX-License-Identifier: GPL-3.0-or-later
// The diagnostics page: four charts and the observations table after a
// run, the outlier marked, a click on a point selecting its row and a row
// marking its points, the table copied with its header, and the page
// cleared with the results.
#include <memory>

#include "tests/polyreg_windows/forms.h"
#include "tests/support/chartclick.h"
#include "tests/support/windowchecks.h"
#include "toolkit/pages/diagnosticspage.h"

namespace {

// Point 4 lies far off the line of the others: a studentized residual of
// 19 with 3 degrees of freedom, an outlier after Bonferroni.
constexpr const char* kOutlier = "1 1.1\n2 1.9\n3 3.05\n4 6.2\n5 5.1\n6 5.95\n";

}  // namespace

class DiagnosticsTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    forms = std::make_unique<Forms>();
    forms->Write("outlier.txt", kOutlier);
  }
  void cleanup() { forms.reset(); }

  void runFillsThePage();
  void clickOnAPointSelectsItsRow();
  void tableCopiesWithItsHeader();
  void clearedWithTheResults();
  void tabReachesEveryControl();

 private:
  DiagnosticsPage& Page() { return *forms->form1.DiagPage; }
  std::unique_ptr<Forms> forms;
};

void DiagnosticsTest::runFillsThePage() {
  QVERIFY(Page().Charts().isEmpty());
  QVERIFY(Page().Table() == nullptr);
  forms->Load("outlier.txt");
  forms->Run("1");
  QVERIFY(forms->prompts.boxes.empty());
  QCOMPARE(Page().Charts().size(), 4);
  for (ChartView* chart : Page().Charts()) {
    QCOMPARE(chart->findChild<ChartSeries*>("Points")->Count(), 6);
  }
  TextGrid* table = Page().Table();
  QVERIFY(table != nullptr);
  QCOMPARE(table->RowCount(), 7);
  QCOMPARE(table->Cell(0, 0), QString("Nr."));
  QCOMPARE(table->Cell(1, 0), QString("Marcaj"));
  QCOMPARE(table->Cell(1, 4), QString("A"));
  for (int row : {1, 2, 3, 5, 6}) QCOMPARE(table->Cell(1, row), QString());
  QCOMPARE(table->Cell(2, 4), QString("6.2"));  // the observed value
}

void DiagnosticsTest::clickOnAPointSelectsItsRow() {
  forms->Load("outlier.txt");
  forms->Run("1");
  forms->form1.PageControl1->ShowPage(forms->form1.TabSheet6);
  ChartView& residuals = *Page().Charts().front();
  ClickPoint(residuals, "Points", HighestPoint(residuals, "Points"));
  QCOMPARE(Page().SelectedObservation(), 4);
  QCOMPARE(Page().Table()->selectedItems().front()->row(), 3);
  for (ChartView* chart : Page().Charts()) {
    QCOMPARE(chart->findChild<ChartSeries*>("Mark")->Count(), 1);
  }
  // A row chosen in the table marks its points.
  Page().Table()->selectRow(0);
  QCOMPARE(Page().SelectedObservation(), 1);
  const QPointF mark = residuals.findChild<ChartSeries*>("Mark")->Points().front();
  QCOMPARE(mark.x(), residuals.findChild<ChartSeries*>("Points")->Points().front().x());
  // A click away from every point changes nothing.
  QTest::mouseClick(residuals.viewport(), Qt::LeftButton, {}, QPoint(2, 2));
  QCOMPARE(Page().SelectedObservation(), 1);
}

void DiagnosticsTest::tableCopiesWithItsHeader() {
  forms->Load("outlier.txt");
  forms->Run("1");
  forms->form1.PageControl1->ShowPage(forms->form1.TabSheet6);
  Page().Table()->setFocus();
  QTest::keyClick(Page().Table(), Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = forms->prompts.clipboardText.split('\n');
  QVERIFY(lines.front().startsWith("Nr.\tMarcaj\tMasurat\tCalculat\tReziduu\tLevier h"));
  QCOMPARE(lines.size(), 8);  // the header, six rows and the final line feed
}

void DiagnosticsTest::clearedWithTheResults() {
  forms->Load("outlier.txt");
  forms->Run("1");
  QCOMPARE(Page().Charts().size(), 4);
  forms->Write("other.txt", "1 2\n2 3\n3 5\n");
  forms->Load("other.txt");
  QVERIFY(Page().Charts().isEmpty());
  QVERIFY(Page().Table() == nullptr);
  forms->Run("1");
  QCOMPARE(Page().Charts().size(), 4);
}

// From the page itself, Tab goes through each chart's buttons, then the
// table.
void DiagnosticsTest::tabReachesEveryControl() {
  TForm1& f = forms->form1;
  forms->Load("outlier.txt");
  forms->Run("1");
  f.PageControl1->ShowPage(f.TabSheet6);
  f.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&f));
  Page().setFocus();
  QCOMPARE(TabStops(f, 10),
           (QStringList{"DiagPage", "DiagCopy1", "DiagSave1", "DiagCopy2", "DiagSave2", "DiagCopy3",
                        "DiagSave3", "DiagCopy4", "DiagSave4", "DiagTable"}));
}

QTEST_MAIN(DiagnosticsTest)
#include "diagnostics_test.moc"
