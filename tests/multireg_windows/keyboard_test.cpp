// SPDX-License-Identifier: GPL-3.0-or-later
// multireg from the keyboard and for screen readers: captions as accessible
// names, edit boxes named by their labels, Alt letters, Ctrl+O and Tab in
// the order of the screen.
#include <QAccessible>
#include <QSignalSpy>

#include "tests/multireg_windows/windowfixture.h"
#include "tests/support/windowchecks.h"
#include "toolkit/controls/accessibility.h"
#include "toolkit/pages/predictionpage.h"

namespace {

// Up to the computation page with every button enabled.
void Validated(Window& w) {
  w.Validate(w.WriteTable("t.txt", 8, 5), "4", {"1", "2"});
  QVERIFY(w.Get("TabSheet2")->isEnabled());
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT
 private slots:
  void captionsAreAccessibleNames_data();
  void captionsAreAccessibleNames();
  void boxesAreNamedByTheirLabels_data();
  void boxesAreNamedByTheirLabels();
  void altLettersDoNotClash();
  void altLetterClicksItsButton_data();
  void altLetterClicksItsButton();
  void altLetterOfADisabledButtonDoesNothing();
  void ctrlOOpensTheFileDialog();
  void tabFollowsTheScreen();
  void tabReachesEveryTable();
  void ctrlTabChangesThePageFromEveryControl_data();
  void ctrlTabChangesThePageFromEveryControl();
  void closeAsksWhileReportsAreShown_data();
  void closeAsksWhileReportsAreShown();
  void focusFrameShownAtStartAndAfterEnter();
};

void KeyboardTest::captionsAreAccessibleNames_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  // The controls of the start-state table are checked there; these are the
  // editor rows' labels and the pages.
  const char* const rows[][2] = {
      {"Label7", "Index intrare 1:"},   {"Label27", "Index intrare 20:"},
      {"Label28", "-index intrare 1:"}, {"Label47", "-index intrare 20:"},
      {"TabSheet1", "Date primare"},    {"TabSheet2", "Analiza de regresie"},
  };
  for (const auto& row : rows) QTest::newRow(row[0]) << QString(row[0]) << QString(row[1]);
}

void KeyboardTest::captionsAreAccessibleNames() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  Window w;
  QWidget* control = w.Get(name);
  QCOMPARE(control->accessibleName(), caption);
  if (auto* button = qobject_cast<QAbstractButton*>(control))
    QCOMPARE(ShownCaption(button->text()), caption);
}

void KeyboardTest::boxesAreNamedByTheirLabels_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("label");
  const char* const rows[][2] = {
      {"Edit1", "Fisier de date"},
      {"Edit2", "Nr. determinari"},
      {"Edit3", "Nr. parametri"},
      {"Edit26", "Indexul iesirii:"},
      {"Edit6", "Index intrare 1:"},
      {"Edit25", "Index intrare 20:"},
      {"Edit28", "-index intrare 1:"},
      {"Edit47", "-index intrare 20:"},
      // Without a label, by the group they are in.
      {"Edit4", "Selectare iesire"},
      {"Edit5", "Selectare intrari"},
      {"RichEdit1", "Coeficientii polinomului de regresie:"},
      {"StatsLine", "Calitatea regresiei"},
  };
  for (const auto& row : rows) QTest::newRow(row[0]) << QString(row[0]) << QString(row[1]);
}

void KeyboardTest::boxesAreNamedByTheirLabels() {
  QFETCH(QString, name);
  QFETCH(QString, label);
  Window w;
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(w.Get(name));
  QVERIFY(read != nullptr);
  QCOMPARE(read->text(QAccessible::Name), label);
}

void KeyboardTest::altLettersDoNotClash() {
  Window w;
  const QStringList letters = AltLetters(*w.form);
  QCOMPARE(letters.size(), w.form->findChildren<Button*>().size());
  QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
}

void KeyboardTest::altLetterClicksItsButton_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("key");
  QTest::newRow("Exit") << "Button1" << int(Qt::Key_X);
  QTest::newRow("Selectie fisier de date") << "Button2" << int(Qt::Key_F);
  QTest::newRow("Indexul iesirii") << "Button4" << int(Qt::Key_I);
  QTest::newRow("Numar de intrari") << "Button5" << int(Qt::Key_N);
  QTest::newRow("Validare intrari") << "Button6" << int(Qt::Key_V);
  QTest::newRow("Buton de calcul") << "Button3" << int(Qt::Key_C);
}

void KeyboardTest::altLetterClicksItsButton() {
  QFETCH(QString, name);
  QFETCH(int, key);
  Window w;
  Validated(w);
  Button* button = w.Btn(name);
  QVERIFY(button->isEnabled());
  w.Get<PageControl>("PageControl1")
      ->ShowPage(w.Get("TabSheet2")->isAncestorOf(button) ? w.Get("TabSheet2")
                                                          : w.Get("TabSheet1"));
  QSignalSpy clicked(button, &QAbstractButton::clicked);
  QTest::keyClick(w.form.get(), Qt::Key(key), Qt::AltModifier);
  // The button shows itself pressed for a moment, then clicks.
  QTRY_COMPARE(clicked.count(), 1);
}

void KeyboardTest::altLetterOfADisabledButtonDoesNothing() {
  Window w;
  QSignalSpy clicked(w.Btn("Button4"), &QAbstractButton::clicked);
  QTest::keyClick(w.form.get(), Qt::Key_I, Qt::AltModifier);
  QTest::qWait(200);
  QCOMPARE(clicked.count(), 0);
  QVERIFY(w.prompts.boxes.empty());
}

void KeyboardTest::ctrlOOpensTheFileDialog() {
  Window w;
  const QString path = w.WriteTable("t.txt", 8, 5);
  w.prompts.QueueFile(path);
  QTest::keyClick(w.form.get(), Qt::Key_O, Qt::ControlModifier);
  QCOMPARE(w.prompts.asks, 1);
  QCOMPARE(w.Box("Edit1")->text(), path);
  QCOMPARE(w.Box("Edit2")->text(), QString("8"));
  QCOMPARE(w.Focused(), w.Box("Edit4"));
  // With the focus in a box too; a cancelled dialog changes nothing.
  w.prompts.QueueCancel();
  QTest::keyClick(w.Box("Edit4"), Qt::Key_O, Qt::ControlModifier);
  QCOMPARE(w.prompts.asks, 2);
  QCOMPARE(w.Box("Edit4")->text(), QString());
  QCOMPARE(w.Box("Edit1")->text(), path);
}

// From the page's tabs down the data page; Exit and the display boxes take
// no Tab.
void KeyboardTest::tabFollowsTheScreen() {
  Window w;
  w.UpToEditors(w.WriteTable("t.txt", 8, 5), "4", "3");
  w.Btn("Button2")->setFocus();
  QCOMPARE(TabStops(*w.form, 13), (QStringList{"Button2", "RecentButton", "ImportButton", "Edit4",
                                               "Button4", "Edit5", "Button5", "Edit6", "Edit7",
                                               "Edit8", "Button6", "PageControl1", "Button2"}));
  w.Click("Button6");
  w.Get<PageControl>("PageControl1")->ShowPage(w.Get("TabSheet2"));
  QCOMPARE(w.Focused(), w.Btn("Button3"));
  QCOMPARE(TabStops(*w.form, 6), (QStringList{"Button3", "RichEdit1", "RichEdit2", "StatsLine",
                                              "PageControl1", "Button3"}));
}

// On every page, after a computation and a prediction, Tab reaches the
// reports, the statistics box and the tables after the page's controls.
void KeyboardTest::tabReachesEveryTable() {
  Window w;
  Validated(w);
  w.Click("Button3");
  auto* prediction = w.Get<PredictionPage>("TabSheet4");
  prediction->ValuesBox->setPlainText("3 4");
  prediction->ComputeButton->click();
  QVERIFY(!prediction->Results->Tables().isEmpty());
  auto* pages = w.Get<PageControl>("PageControl1");
  const std::pair<QString, QWidget*> firsts[] = {{"TabSheet2", w.Get("Button3")},
                                                 {"TabSheet3", w.Get("StatsPage")},
                                                 {"TabSheet4", prediction->ValuesBox}};
  for (const auto& [page, first] : firsts) {
    pages->ShowPage(w.Get(page));
    CheckTabReachesEveryTable(*w.Get(page), *first, w.prompts);
  }
}

void KeyboardTest::ctrlTabChangesThePageFromEveryControl_data() {
  QTest::addColumn<QString>("name");
  for (const char* name : {"Button1", "Edit1", "Button2", "Edit4", "Edit6", "Button3", "RichEdit1"})
    QTest::newRow(name) << QString(name);
}

// From every control, Exit outside the pages and the boxes reached by a
// click included, Ctrl+Tab shows the next page and Ctrl+Shift+Tab the
// previous one; the focus goes onto the page shown, never to Exit.
void KeyboardTest::ctrlTabChangesThePageFromEveryControl() {
  QFETCH(QString, name);
  Window w;
  Validated(w);
  w.Click("Button3");
  auto* pages = w.Get<PageControl>("PageControl1");
  QWidget* control = w.Get(name);
  QWidget* page =
      w.Get("TabSheet2")->isAncestorOf(control) ? w.Get("TabSheet2") : w.Get("TabSheet1");
  for (int step : {1, -1}) {
    pages->ShowPage(page);
    control->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), control);
    const int shown = pages->currentIndex();
    if (step == 1) {
      QTest::keyClick(control, Qt::Key_Tab, Qt::ControlModifier);
    } else {
      QTest::keyClick(control, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    }
    QCOMPARE(pages->currentIndex(), (shown + step + pages->count()) % pages->count());
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != w.Get("Button1"));
    QVERIFY(focused == pages->tabBar() || pages->currentWidget()->isAncestorOf(focused));
  }
}

// Every way of closing asks while the reports are shown, and "Nu" (the
// default) keeps the window; without reports nothing asks.
void KeyboardTest::closeAsksWhileReportsAreShown_data() {
  QTest::addColumn<CloseWay>("way");
  QTest::newRow("Exit") << CloseWay::ExitButton;
  QTest::newRow("program") << CloseWay::Program;
  QTest::newRow("title bar, Alt+F4, logout") << CloseWay::WindowSystem;
}

void KeyboardTest::closeAsksWhileReportsAreShown() {
  QFETCH(CloseWay, way);
  Window w;
  const QStringList asked{"Rezultatele calculului sunt afisate in fereastra. Iesiti din program?"};
  Validated(w);
  w.Click("Button3");
  CloseBy(*w.form, *w.Btn("Button1"), way);
  QCOMPARE(w.prompts.questions, asked);
  QVERIFY(w.form->isVisible());
  w.prompts.yesNoAnswers.push_back(true);
  CloseBy(*w.form, *w.Btn("Button1"), way);
  QCOMPARE(w.prompts.questions, asked + asked);
  QVERIFY(!w.form->isVisible());
  w.form->show();
  w.Choose(w.WriteTable("other.txt", 8, 5));
  w.prompts.questions.clear();
  CloseBy(*w.form, *w.Btn("Button1"), way);
  QVERIFY(w.prompts.questions.isEmpty());
  QVERIFY(!w.form->isVisible());
}

// The focused control is drawn with its focus frame at start and after
// Enter moved the focus through the editors, before any Tab.
void KeyboardTest::focusFrameShownAtStartAndAfterEnter() {
  Window w;
  QCOMPARE(QApplication::focusWidget(), w.Get("Button2"));
  const QImage focused = w.Get("Button2")->grab().toImage();
  w.Get("ImportButton")->setFocus(Qt::MouseFocusReason);
  QVERIFY(w.Get("Button2")->grab().toImage() != focused);
  w.UpToEditors(w.WriteTable("t.txt", 8, 5), "4", "2");
  w.TypeOver(w.Editor(1), "1");
  w.Enter(w.Editor(1));
  QCOMPARE(QApplication::focusWidget(), w.Editor(2));
  QVERIFY(w.form->testAttribute(Qt::WA_KeyboardFocusChange));
  const QImage editor = w.Editor(2)->grab().toImage();
  w.Editor(1)->setFocus(Qt::MouseFocusReason);
  QVERIFY(w.Editor(2)->grab().toImage() != editor);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
