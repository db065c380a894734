// SPDX-License-Identifier: GPL-3.0-or-later
// polyreg from the keyboard and for screen readers: captions as accessible
// names, Alt letters, Ctrl+O, Escape on the results window, Tab in the
// order of the screen.
#include <QAccessible>
#include <QSignalSpy>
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

class KeyboardTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { forms = std::make_unique<Forms>(); }
  void cleanup() { forms.reset(); }

  void captionsAreAccessibleNames_data();
  void captionsAreAccessibleNames();
  void altLettersDoNotClash();
  void editBoxesAreNamedByTheirLabels();
  void altLetterClicksItsButton_data();
  void altLetterClicksItsButton();
  void ctrlOOpensTheFileDialog();
  void escapeClosesTheResultsWindow();
  void tabFollowsTheScreen();
  void tabReachesEveryTable();
  void ctrlTabChangesThePageFromEveryControl_data();
  void ctrlTabChangesThePageFromEveryControl();
  void pageChangeNeverLeavesTheFocusOnExit();
  void closeAsksWhileResultsAreShown_data();
  void closeAsksWhileResultsAreShown();
  void focusFrameShownFromTheStart();

 private:
  void LoadAndRun();
  std::unique_ptr<Forms> forms;
};

void KeyboardTest::LoadAndRun() {
  forms->Write("five.txt", kFivePoints);
  forms->Load("five.txt");
  forms->Run("2");
}

void KeyboardTest::captionsAreAccessibleNames_data() {
  QTest::addColumn<bool>("results");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  auto main = [](const char* name, const char* caption) {
    QTest::newRow(name) << false << QString(name) << QString(caption);
  };
  main("Button1", "EXIT");
  main("Button2", "Selectie fisier date");
  main("Button3", "OK");
  main("Button4", "Copy");
  main("Button5", "Zoom in");
  main("Button6", "Zoom out");
  main("Button7", "Salvare grafic...");
  main("Label2", "Fisier de date");
  main("Label4", "Gradul polinomului");
  main("Label5", "Coeficientii polinomului de regresie");
  main("Label6", "Rezultate comparative");
  main("Label7", "Program de regresie polinomiala");
  main("GroupBox1", " Grafic date primare ");
  main("GroupBox2", " Tabel de date ");
  main("TabSheet1", "Date  primare");
  main("TabSheet2", "Analiza de regresie");
  main("TabSheet3", "Autori program");
  auto results = [](const char* name, const char* caption) {
    QTest::newRow(qPrintable(QString("Form2.") + name))
        << true << QString(name) << QString(caption);
  };
  results("Button1", "Inchidere grafic rezultate");
  results("Button2", "COPY");
  results("Button3", "ZOOM IN");
  results("Button4", "ZOOM OUT");
  results("Button5", "Salvare grafic...");
}

void KeyboardTest::captionsAreAccessibleNames() {
  QFETCH(bool, results);
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QWidget& window = results ? static_cast<QWidget&>(forms->form2) : forms->form1;
  auto* control = window.findChild<QWidget*>(name);
  QVERIFY(control != nullptr);
  QCOMPARE(control->accessibleName(), caption);
  if (qobject_cast<QAbstractButton*>(control) != nullptr) QCOMPARE(ShownText(control), caption);
}

void KeyboardTest::altLettersDoNotClash() {
  for (QWidget* window :
       {static_cast<QWidget*>(&forms->form1), static_cast<QWidget*>(&forms->form2)}) {
    const QStringList letters = AltLetters(*window);
    QCOMPARE(letters.size(), window->findChildren<Button*>().size());
    QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
  }
}

// A screen reader reads each edit box by the label in front of it.
void KeyboardTest::editBoxesAreNamedByTheirLabels() {
  for (auto [edit, name] : {std::pair{forms->form1.Edit1, "Fisier de date"},
                            std::pair{forms->form1.Edit2, "Gradul polinomului"}}) {
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(read != nullptr);
    QCOMPARE(read->text(QAccessible::Name), QString(name));
  }
}

void KeyboardTest::altLetterClicksItsButton_data() {
  QTest::addColumn<bool>("results");
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("key");
  QTest::newRow("EXIT") << false << "Button1" << int(Qt::Key_X);
  QTest::newRow("Selectie fisier date") << false << "Button2" << int(Qt::Key_F);
  QTest::newRow("Copy") << false << "Button4" << int(Qt::Key_C);
  QTest::newRow("Zoom in") << false << "Button5" << int(Qt::Key_I);
  QTest::newRow("Zoom out") << false << "Button6" << int(Qt::Key_O);
  QTest::newRow("Salvare grafic...") << false << "Button7" << int(Qt::Key_S);
  QTest::newRow("OK") << false << "Button3" << int(Qt::Key_K);
  QTest::newRow("Raport PDF...") << false << "PdfButton" << int(Qt::Key_D);
  QTest::newRow("Tiparire...") << false << "PrintButton" << int(Qt::Key_R);
  QTest::newRow("COPY") << true << "Button2" << int(Qt::Key_C);
  QTest::newRow("ZOOM IN") << true << "Button3" << int(Qt::Key_I);
  QTest::newRow("ZOOM OUT") << true << "Button4" << int(Qt::Key_O);
  QTest::newRow("Form2 Salvare grafic...") << true << "Button5" << int(Qt::Key_S);
  QTest::newRow("Inchidere grafic rezultate") << true << "Button1" << int(Qt::Key_H);
  QTest::newRow("Banda de incredere 95 %") << true << "CheckBox1" << int(Qt::Key_B);
  QTest::newRow("Copiere") << true << "Button6" << int(Qt::Key_E);
  QTest::newRow("Salvare...") << true << "Button7" << int(Qt::Key_V);
}

void KeyboardTest::altLetterClicksItsButton() {
  QFETCH(bool, results);
  QFETCH(QString, name);
  QFETCH(int, key);
  LoadAndRun();
  forms->prompts.Forget();
  QWidget& window = results ? static_cast<QWidget&>(forms->form2) : forms->form1;
  auto* button = window.findChild<QAbstractButton*>(name);
  QVERIFY(button != nullptr);
  if (button->window() == &forms->form1)
    forms->form1.PageControl1->ShowPage(button->parentWidget() == forms->form1.TabSheet2
                                            ? forms->form1.TabSheet2
                                            : forms->form1.TabSheet1);
  Activate(window);
  QSignalSpy clicked(button, &QAbstractButton::clicked);
  QTest::keyClick(&window, Qt::Key(key), Qt::AltModifier);
  // The button shows itself pressed for a moment, then clicks.
  QTRY_COMPARE(clicked.count(), 1);
}

void KeyboardTest::ctrlOOpensTheFileDialog() {
  TForm1& f = forms->form1;
  forms->Write("three.txt", "1 10\n2 20\n3 30\n");
  Activate(f);
  forms->prompts.QueueFile(forms->dir.filePath("three.txt"));
  QTest::keyClick(&f, Qt::Key_O, Qt::ControlModifier);
  QCOMPARE(forms->prompts.asks, 1);
  QCOMPARE(f.Edit1->text(), forms->dir.filePath("three.txt"));
  QCOMPARE(f.StringGrid1->RowCount(), 4);
  // From the regression page too, with the focus in the degree box.
  f.PageControl1->ShowPage(f.TabSheet2);
  QCOMPARE(f.focusWidget(), f.Edit2);
  forms->prompts.QueueCancel();
  QTest::keyClick(f.Edit2, Qt::Key_O, Qt::ControlModifier);
  QCOMPARE(forms->prompts.asks, 2);
  QCOMPARE(f.Edit2->text(), QString());
  QCOMPARE(f.StringGrid1->RowCount(), 4);
}

void KeyboardTest::escapeClosesTheResultsWindow() {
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

void KeyboardTest::tabFollowsTheScreen() {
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

// On every page, after a run and a prediction, Tab reaches the grids, the
// report and statistics boxes and the tables after the page's controls.
void KeyboardTest::tabReachesEveryTable() {
  TForm1& f = forms->form1;
  LoadAndRun();
  f.TabSheet5->ValuesBox->setPlainText("2.5");
  f.TabSheet5->ComputeButton->click();
  QVERIFY(!f.TabSheet5->Results->Tables().isEmpty());
  Activate(f);
  const std::pair<QWidget*, QWidget*> pages[] = {{f.TabSheet1, f.Button2},
                                                 {f.TabSheet2, f.Edit2},
                                                 {f.TabSheet4, f.StatsPage},
                                                 {f.TabSheet5, f.TabSheet5->ValuesBox}};
  for (const auto& [page, first] : pages) {
    f.PageControl1->ShowPage(page);
    CheckTabReachesEveryTable(*page, *first, forms->prompts);
  }
}

void KeyboardTest::ctrlTabChangesThePageFromEveryControl_data() {
  QTest::addColumn<QString>("name");
  for (const char* name :
       {"Button1", "Button2", "StringGrid1", "Button4", "Edit2", "RichEdit2", "StringGrid2"})
    QTest::newRow(name) << QString(name);
}

// The grids and the report box take the focus by a click; from there, as
// from any other control, EXIT outside the pages included, Ctrl+Tab goes
// to the next page and Ctrl+Shift+Tab back, and the focus never stays on
// EXIT.
void KeyboardTest::ctrlTabChangesThePageFromEveryControl() {
  QFETCH(QString, name);
  TForm1& f = forms->form1;
  LoadAndRun();
  Activate(f);
  auto* control = f.findChild<QWidget*>(name);
  QVERIFY(control != nullptr);
  QWidget* page = f.TabSheet1->isAncestorOf(control) ? f.TabSheet1 : f.TabSheet2;
  f.PageControl1->ShowPage(page);
  control->setFocus(Qt::MouseFocusReason);
  QCOMPARE(QApplication::focusWidget(), control);
  const int shown = f.PageControl1->currentIndex();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  QCOMPARE(f.PageControl1->currentIndex(), shown + 1);
  QVERIFY(QApplication::focusWidget() != f.Button1);
  f.PageControl1->ShowPage(page);
  control->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                  Qt::ControlModifier | Qt::ShiftModifier);
  const int pages = f.PageControl1->count();
  QCOMPARE(f.PageControl1->currentIndex(), (shown + pages - 1) % pages);
  QVERIFY(QApplication::focusWidget() != f.Button1);
}

// Every page change moves the focus onto the page shown: to its first
// control, or to the tab row where the page has none or is disabled. Ctrl+O
// from the statistics page empties it and keeps the focus there, so that
// the next Enter does not reach EXIT.
void KeyboardTest::pageChangeNeverLeavesTheFocusOnExit() {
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

// Every way of closing asks while a run's results are shown, and "Nu" (the
// default) keeps the window; without results nothing asks.
void KeyboardTest::closeAsksWhileResultsAreShown_data() {
  QTest::addColumn<CloseWay>("way");
  QTest::newRow("EXIT") << CloseWay::ExitButton;
  QTest::newRow("program") << CloseWay::Program;
  QTest::newRow("title bar, Alt+F4, logout") << CloseWay::WindowSystem;
}

void KeyboardTest::closeAsksWhileResultsAreShown() {
  QFETCH(CloseWay, way);
  TForm1& f = forms->form1;
  const QStringList asked{"Rezultatele calculului sunt afisate in fereastra. Iesiti din program?"};
  LoadAndRun();
  Activate(f);
  CloseBy(f, *f.Button1, way);
  QCOMPARE(forms->prompts.questions, asked);
  QVERIFY(f.isVisible());
  forms->prompts.yesNoAnswers.push_back(true);
  CloseBy(f, *f.Button1, way);
  QCOMPARE(forms->prompts.questions, asked + asked);
  QVERIFY(!f.isVisible());
  Activate(f);
  forms->Write("three.txt", "1 10\n2 20\n3 30\n");
  forms->Load("three.txt");
  forms->prompts.questions.clear();
  CloseBy(f, *f.Button1, way);
  QVERIFY(forms->prompts.questions.isEmpty());
  QVERIFY(!f.isVisible());
}

// The focused button is drawn with its focus frame from the start and
// after the program moves the focus, not only after Tab was pressed.
void KeyboardTest::focusFrameShownFromTheStart() {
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

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
