// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows on the screen of the run (tests/CMakeLists registers this
// test on a small, a scaled and a large screen): each fits, scrolls to every
// control, starts with its frame on the screen, and gives the room of a
// larger window to its charts, grids and report.
#include <QTabWidget>

#include "tests/polyreg_windows/forms.h"
#include "tests/support/screenfit.h"

class FitScreenTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { forms = std::make_unique<Forms>(); }
  void cleanup() { forms.reset(); }
  void mainWindowFitsOnEveryPage();
  void resultsWindowFits();
  void mainWindowGivesRoomToChartGridsAndReport();
  void resultsWindowGivesRoomToChart();
  void focusedControlScrolledIntoView();
  void statisticsPageOpensAtItsTop();
  void widestNumbersNeedNoSidewaysScrolling();

 private:
  std::unique_ptr<Forms> forms;
};

void FitScreenTest::mainWindowFitsOnEveryPage() {
  TForm1& f = forms->form1;
  f.PageControl1->ShowPage(f.TabSheet1);
  CheckFitsScreen(f);
  forms->Write("p.txt", kFivePoints);
  forms->Load("p.txt");
  f.PageControl1->ShowPage(f.TabSheet2);
  CheckFitsScreen(f);
  QVERIFY(Reachable(f, *f.StringGrid2));
  QVERIFY(Reachable(f, *f.StatsLine));
}

void FitScreenTest::resultsWindowFits() {
  forms->Write("p.txt", kFivePoints);
  forms->Load("p.txt");
  forms->Run("2");
  CheckFitsScreen(forms->form2);
  QVERIFY(Reachable(forms->form2, *forms->form2.Chart2));
  // Beside the main window, not over its tables, where the screen has room.
  const QRect free = forms->form2.screen()->availableGeometry();
  const QRect main = forms->form1.frameGeometry();
  if (free.right() - main.right() >= forms->form2.frameGeometry().width())
    QVERIFY(forms->form2.frameGeometry().left() > main.right());
}

void FitScreenTest::mainWindowGivesRoomToChartGridsAndReport() {
  TForm1& f = forms->form1;
  const QRect chart = f.Chart1->geometry();
  const QRect grid1 = f.StringGrid1->geometry();
  const QRect report = f.RichEdit2->geometry();
  const QRect grid2 = f.StringGrid2->geometry();
  const QSize extra(160, 90);
  GrowBy(f, extra);
  // The grids share the extra width half and half with the chart and the
  // report beside them.
  const QSize half(extra.width() / 2, extra.height());
  QCOMPARE(f.Chart1->size(), chart.size() + half);
  QCOMPARE(f.StringGrid1->geometry(), grid1.adjusted(0, 0, half.width(), half.height()));
  QVERIFY(f.StringGrid1->geometry().right() < f.GroupBox1->geometry().left());
  QCOMPARE(f.RichEdit2->size(), report.size() + half);
  QCOMPARE(f.StringGrid2->geometry(),
           grid2.translated(half.width(), 0).adjusted(0, 0, half.width(), half.height()));
  QVERIFY(f.RichEdit2->geometry().right() < f.StringGrid2->geometry().left());
  QVERIFY(f.StatsLine->geometry().top() > f.RichEdit2->geometry().bottom());
  QVERIFY(f.PageControl1->geometry().bottom() < SurfaceOf(f)->height());
}

void FitScreenTest::resultsWindowGivesRoomToChart() {
  TForm2& r = forms->form2;
  r.show();
  const QSize chart = r.Chart2->size();
  const QSize extra(100, 60);
  GrowBy(r, extra);
  QCOMPARE(r.Chart2->size(), chart + extra);
  QVERIFY(r.Chart2->geometry().bottom() < r.Button1->geometry().top());
  QVERIFY(r.Button1->geometry().bottom() < SurfaceOf(r)->height());
}

void FitScreenTest::focusedControlScrolledIntoView() {
  TForm1& f = forms->form1;
  f.resize(300, 200);
  QApplication::processEvents();
  f.Button1->setFocus();
  QApplication::processEvents();
  QWidget* view = SurfaceOf(f)->Scroller().viewport();
  QVERIFY(view->rect().contains(QRect(f.Button1->mapTo(view, QPoint(0, 0)), f.Button1->size())));
}

// At a large scale the window is smaller than designed: the statistics
// page then fits it, with its tab and its first line in view.
void FitScreenTest::statisticsPageOpensAtItsTop() {
  TForm1& f = forms->form1;
  forms->Write("p.txt", kFivePoints);
  forms->Load("p.txt");
  forms->Run("2");
  f.activateWindow();
  f.PageControl1->ShowPage(f.TabSheet2);
  CheckPanelPageOpensAtItsTop(f, *f.PageControl1, *f.TabSheet4, *f.StatsPage);
  // The diagnostics page the same way.
  f.PageControl1->ShowPage(f.TabSheet2);
  CheckPanelPageOpensAtItsTop(f, *f.PageControl1, *f.TabSheet6, *f.DiagPage);
  // The other pages scroll as designed again.
  f.PageControl1->ShowPage(f.TabSheet2);
  QApplication::processEvents();
  CheckFitsScreen(f);
}

// The widest numbers of a point file (15 digits behind three zeros, in both
// columns), then timestamps with 6 decimals and 15-digit readings through
// a run: every digit of every grid cell and every report line in view.
void FitScreenTest::widestNumbersNeedNoSidewaysScrolling() {
  TForm1& f = forms->form1;
  QByteArray widest;
  QByteArray timestamps;
  for (int i = 0; i < 100; ++i) {
    widest += QByteArray("-0.000") + QByteArray::number(888888888888800LL + i) +
              " -0.000888888888888888\r\n";
    timestamps += QByteArray::number(1700000000 + 60 * i) + '.' +
                  QByteArray::number(100000 + i * 8765 % 900000) + ' ' +
                  QByteArray::number(-888888888888888LL + 12345678LL * i * i) + "\r\n";
  }
  forms->Write("widest.txt", widest);
  forms->Load("widest.txt");
  QCOMPARE(f.StringGrid1->Cell(1, 1), QString("-0.000888888888888888"));
  CheckNothingScrollsSideways(f, *f.PageControl1);
  forms->Write("timestamps.txt", timestamps);
  forms->Load("timestamps.txt");
  forms->Run("2");
  QVERIFY(forms->prompts.Errors().isEmpty());
  QCOMPARE(f.StringGrid2->RowCount(), 101);
  CheckNothingScrollsSideways(f, *f.PageControl1);
  // Predictions at the timestamps, and x read back from readings the
  // curve does not reach, with their remark.
  f.PageControl1->ShowPage(f.TabSheet5);
  f.TabSheet5->ValuesBox->setPlainText("1700000000.5\n1700003000.25\n");
  f.TabSheet5->ComputeButton->click();
  QVERIFY(!f.TabSheet5->Results->Tables().isEmpty());
  CheckPanelFitsItsTables(*f.TabSheet5->Results);
  f.TabSheet5->InverseButton->click();
  f.TabSheet5->ValuesBox->setPlainText("-888888888888888\n1\n");
  f.TabSheet5->ComputeButton->click();
  QVERIFY(!f.TabSheet5->Results->Tables().isEmpty());
  CheckPanelFitsItsTables(*f.TabSheet5->Results);
}

QTEST_MAIN(FitScreenTest)
#include "fitscreen_test.moc"
