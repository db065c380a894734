// SPDX-License-Identifier: GPL-3.0-or-later
// polyreg's own keys and focus (what both windows do alike from the
// keyboard is in tests/windows/keyboard_test.cpp): Escape on the results
// window, Tab in the order of the screen, the focus on the page shown and
// the focus frame from the start.
#include <QTabBar>
#include <memory>

#include "tests/polyreg_windows/forms.h"
#include "tests/support/windowchecks.h"

namespace {

void Activate(QWidget& window) {
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class OwnKeysTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { forms = std::make_unique<Forms>(); }
  void cleanup() { forms.reset(); }

  void escapeClosesTheResultsWindow();
  void tabFollowsTheScreen();
  void pageChangeNeverLeavesTheFocusOnExit();
  void focusFrameShownFromTheStart();

 private:
  void LoadAndRun();
  std::unique_ptr<Forms> forms;
};

void OwnKeysTest::LoadAndRun() {
  forms->Write("five.txt", kFivePoints);
  forms->Load("five.txt");
  forms->Run("2");
}

void OwnKeysTest::escapeClosesTheResultsWindow() {
  LoadAndRun();
  TForm2& r = forms->form2;
  Activate(r);
  QTest::keyClick(&r, Qt::Key_Escape);
  QVERIFY(!r.isVisible());
  QVERIFY(forms->form1.isVisible());
  QCOMPARE(r.Series3->Count(), 100);  // hidden with its content, as by its close button
  // Escape on the main window closes nothing.
  Activate(forms->form1);
  QTest::keyClick(&forms->form1, Qt::Key_Escape);
  QVERIFY(forms->form1.isVisible());
}

void OwnKeysTest::tabFollowsTheScreen() {
  TForm1& f = forms->form1;
  LoadAndRun();
  Activate(f);
  f.PageControl1->ShowPage(f.TabSheet1);
  f.Button1->setFocus();
  // The charts have no keys of their own and take no focus.
  // After a run the report's buttons, left of EXIT, come first on the screen.
  QCOMPARE(TabStops(f, 14),
           (QStringList{"Button1", "PageControl1", "Button2", "RecentButton", "ImportButton",
                        "Button4", "Button5", "Button6", "Button7", "StringGrid1", "PdfButton",
                        "PrintButton", "Button1", "PageControl1"}));
  f.PageControl1->ShowPage(f.TabSheet2);
  f.Button1->setFocus();
  QCOMPARE(TabStops(f, 11),
           (QStringList{"Button1", "PageControl1", "Edit2", "Button3", "RichEdit2", "StringGrid2",
                        "FitLine", "StatsLine", "PdfButton", "PrintButton", "Button1"}));
  TForm2& r = forms->form2;
  Activate(r);
  r.Button2->setFocus();
  QCOMPARE(TabStops(r, 9), (QStringList{"Button2", "Button3", "Button4", "Button5", "Button1",
                                        "CheckBox1", "Button6", "Button7", "Button2"}));
}

// Every page change moves the focus onto the page shown: to its first
// control, or to the tab row where the page has none or is disabled. Ctrl+O
// from the statistics page empties it and keeps the focus there, so that
// the next Enter does not reach EXIT.
void OwnKeysTest::pageChangeNeverLeavesTheFocusOnExit() {
  TForm1& f = forms->form1;
  Activate(f);
  f.Button1->setFocus();
  QTest::keyClick(f.Button1, Qt::Key_Tab, Qt::ControlModifier);
  QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet2);  // disabled: no file yet
  QCOMPARE(QApplication::focusWidget(), f.PageControl1->tabBar());
  LoadAndRun();
  Activate(f);
  for (QWidget* page : {f.TabSheet1, f.TabSheet2, f.TabSheet3, f.TabSheet4}) {
    f.Button1->setFocus();
    f.PageControl1->ShowPage(page);
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused == f.PageControl1->tabBar() || page->isAncestorOf(focused));
  }
  QCOMPARE(QApplication::focusWidget(), f.StatsPage);
  f.StatsPage->Tables().front()->setFocus();
  forms->Write("three.txt", "1 10\n2 20\n3 30\n");
  forms->prompts.QueueFile(forms->dir.filePath("three.txt"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
  QCOMPARE(f.StringGrid1->RowCount(), 4);
  QCOMPARE(QApplication::focusWidget(), f.StatsPage);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QVERIFY(f.isVisible());
}

// The focused button is drawn with its focus frame from the start and
// after the program moves the focus, not only after Tab was pressed.
void OwnKeysTest::focusFrameShownFromTheStart() {
  TForm1& f = forms->form1;
  Activate(f);
  QCOMPARE(QApplication::focusWidget(), f.Button2);
  const QImage focused = f.Button2->grab().toImage();
  f.Button4->setFocus(Qt::MouseFocusReason);
  const QImage unfocused = f.Button2->grab().toImage();
  QVERIFY(focused != unfocused);
  f.Button2->setFocus(Qt::OtherFocusReason);
  QCOMPARE(f.Button2->grab().toImage(), focused);
}

QTEST_MAIN(OwnKeysTest)
#include "ownkeys_test.moc"
