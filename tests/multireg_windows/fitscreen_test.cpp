// SPDX-License-Identifier: GPL-3.0-or-later
// The window on the screen of the run (tests/CMakeLists registers this test
// on a small, a scaled and a large screen): it fits, scrolls to every
// control, and gives the room of a larger window to the two reports.
#include "screenfit.h"
#include "windowfixture.h"

class FitScreenTest : public QObject {
  Q_OBJECT
 private slots:
  void fitsOnBothPages();
  void givesRoomToTheReports();
  void statisticsPageOpensAtItsTop();
};

void FitScreenTest::fitsOnBothPages() {
  Window w;
  CheckFitsScreen(*w.form);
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
  pages->ShowPage(w.Get("TabSheet1"));
  QApplication::processEvents();
  CheckFitsScreen(*w.form);
}

QTEST_MAIN(FitScreenTest)
#include "fitscreen_test.moc"
