// SPDX-License-Identifier: GPL-3.0-or-later
// The window on the screen of the run (tests/CMakeLists registers this test
// on a small, a scaled and a large screen): it fits, scrolls to every
// control, and gives the room of a larger window to the two reports.
#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>

#include "tests/multireg_windows/windowfixture.h"
#include "tests/support/screenfit.h"
#include "toolkit/pages/predictionpage.h"

class FitScreenTest : public QObject {
  Q_OBJECT
 private slots:
  void fitsOnBothPages();
  void givesRoomToTheReports();
  void statisticsPageOpensAtItsTop();
  void widestReportsNeedNoSidewaysScrolling();
};

void FitScreenTest::fitsOnBothPages() {
  Window w;
  CheckFitsScreen(*w.form);
  // A screen 768 pixels high holds the whole window and its frame: nothing
  // scrolls up and down there.
  if (w.form->screen()->availableGeometry().height() >= 768)
    QVERIFY(!SurfaceOf(*w.form)->Scroller().verticalScrollBar()->isVisible());
  w.Get<PageControl>("PageControl1")->ShowPage(w.Get("TabSheet2"));
  CheckFitsScreen(*w.form);
  QVERIFY(Reachable(*w.form, *w.Get("StatsLine")));
}

void FitScreenTest::givesRoomToTheReports() {
  Window w;
  w.Get<PageControl>("PageControl1")->ShowPage(w.Get("TabSheet2"));
  QWidget* exit = w.Get("Button1");
  const QRect left = w.Get("RichEdit1")->geometry();
  const QRect right = w.Get("RichEdit2")->geometry();
  const QRect button = exit->geometry();
  const QSize extra(120, 80);
  GrowBy(*w.form, extra);
  // Half the extra width to each report.
  const int half = extra.width() / 2;
  QCOMPARE(w.Get("RichEdit1")->geometry(), left.adjusted(0, 0, half, extra.height()));
  QCOMPARE(w.Get("RichEdit2")->geometry(),
           right.translated(half, 0).adjusted(0, 0, half, extra.height()));
  QVERIFY(w.Get("StatsLine")->geometry().top() > w.Get("RichEdit2")->geometry().bottom());
  // Exit stays at the top right corner.
  QCOMPARE(exit->geometry(), button.translated(extra.width(), 0));
}

// At a large scale the window is smaller than designed: the statistics
// page then fits it, with its tab and its first line in view.
void FitScreenTest::statisticsPageOpensAtItsTop() {
  Window w;
  w.Validate(w.WriteTable("t.txt", 8, 5), "4", {"1", "2"});
  auto* pages = w.Get<PageControl>("PageControl1");
  pages->ShowPage(w.Get("TabSheet2"));
  w.Click("Button3");
  CheckPanelPageOpensAtItsTop(*w.form, *pages, *w.Get("TabSheet3"),
                              *w.Get<QScrollArea>("StatsPage"));
  // The diagnostics page the same way.
  pages->ShowPage(w.Get("TabSheet1"));
  CheckPanelPageOpensAtItsTop(*w.form, *pages, *w.Get("TabSheet5"),
                              *w.Get<QScrollArea>("DiagPage"));
  pages->ShowPage(w.Get("TabSheet1"));
  QApplication::processEvents();
  CheckFitsScreen(*w.form);
}

// Longley's six inputs, then 20 inputs of 15-digit values: both reports
// whole, every line in view.
void FitScreenTest::widestReportsNeedNoSidewaysScrolling() {
  QFile longley(QDir(NIST_DIR).filePath("Longley.txt"));
  if (!longley.open(QIODevice::ReadOnly)) QSKIP("no reference data in NIST_DIR");
  Window w;
  auto* pages = w.Get<PageControl>("PageControl1");
  const QString table = w.WriteFile("longley.txt", longley.readAll());
  w.Validate(table, "1", {"2", "3", "4", "5", "6", "7"});
  w.Click("Button3");
  QVERIFY(w.Get<ReportBox>("RichEdit2")->toPlainText().contains("Abatere %"));
  CheckNothingScrollsSideways(*w.form, *pages);
  // The prediction table of three inputs fits its page.
  w.Validate(table, "1", {"2", "3", "4"});
  w.Click("Button3");
  auto* prediction = w.Get<PredictionPage>("TabSheet4");
  pages->ShowPage(prediction);
  prediction->ValuesBox->setPlainText("83 234289 2356\n120.5 500000 9000\n");
  prediction->ComputeButton->click();
  QVERIFY(!prediction->Results->Tables().isEmpty());
  CheckPanelFitsItsTables(*prediction->Results);
  QByteArray wide;

  unsigned long long seed = 12345;
  for (int row = 0; row < 30; ++row) {
    for (int column = 0; column < 21; ++column) {
      seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
      wide += QByteArray::number(100000000000000ULL + (seed >> 20) % 899999999999999ULL) + ' ';
    }
    wide += "\r\n";
  }
  QStringList inputs;
  for (int k = 2; k <= 21; ++k) inputs << QString::number(k);
  w.Validate(w.WriteFile("wide.txt", wide), "1", inputs);
  w.Click("Button3");
  QVERIFY(w.prompts.Errors().isEmpty());
  QVERIFY(w.Get<ReportBox>("RichEdit1")->toPlainText().contains("a20"));
  CheckNothingScrollsSideways(*w.form, *pages);
}

QTEST_MAIN(FitScreenTest)
#include "fitscreen_test.moc"
