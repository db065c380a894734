// SPDX-License-Identifier: GPL-3.0-or-later
// The windows from the keyboard and for screen readers: captions as
// accessible names, boxes named by their labels, Alt letters, Ctrl+O, Tab
// reaching every table, Ctrl+Tab from every control, and the question
// before closing while results are shown. What only one window has of its
// keys is in its own ownkeys_test.
#include <QAccessible>
#include <QSignalSpy>
#include <QTabBar>
#include <memory>
#include <optional>
#include <vector>

#include "tests/support/numbertable.h"
#include "tests/support/windowchecks.h"
#include "tests/windows/testedwindow.h"
#include "toolkit/controls/accessibility.h"
#include "toolkit/controls/pagecontrol.h"
#include "toolkit/pages/predictionpage.h"

namespace {

// Shows the window and waits until the window system has made it active. Activation can come later
// than the call that asks for it, and until then QApplication::focusWidget() is null and window
// shortcuts do not fire. QVERIFY returns from this helper alone: on a timeout the failure is
// recorded and the calling test goes on.
void Activate(QWidget& window) {
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

// The window of the name, or the main window for none: polyreg's results
// window is "Form2". Shown, as the user sees it: the results window makes
// its controls when it is first shown.
QWidget* WindowNamed(const TestedWindow& w, const QString& name) {
  if (name.isEmpty()) return w.Form;
  // topLevelWidgets() lists hidden windows too, so a results window that has not been shown yet is
  // found here.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() != name) continue;
    window->show();
    return window;
  }
  // qFatal ends the whole test program, so callers use the result without a null check. The return
  // after it just completes the function.
  qFatal("no window %s", qPrintable(name));
  return nullptr;
}

// A fit on a file of the program's: polyreg's five points at degree 2,
// multireg's table of 8 rows of 5 at output 4 on inputs 1 and 2. With
// run false, multireg's selection is validated only, which enables every
// button of its.
void UpToEveryButton(TestedWindow& w, bool run) {
  // ForTested takes polyreg's value first and multireg's second. Both must have one type, which is
  // why the request on the next line spells out QStringList.
  w.Open(w.Write("data.txt", ForTested(SmallData(), NumberTable(8, 5))));
  const QStringList request = ForTested(SmallFit(), QStringList{"4", "1", "2"});
  if (run) {
    w.Fit(request);
  } else {
    w.Select(request);
  }
  // The regression page is enabled by a fit and by a bare selection alike. Checking it here makes
  // a failed setup show at this line and not as a puzzling failure further on in a test.
  QVERIFY(w.Get("TabSheet2")->isEnabled());
}

// The rows of the program under test, each named after its program.
template <class Row, class Add>
void AddRows(const std::vector<Row>& rows, Add add) {
  // A row type needs a member called program, which is read here; the rest of the row is the
  // callback's business. Rows of the other program are passed over, so one table can hold both
  // programs' rows. The callback also gets the program's name with a colon and a space, to put in
  // front of the row's name.
  for (const Row& row : rows) {
    if (row.program == TestedProgram()) add(row, ProgramName(row.program) + QByteArray(": "));
  }
}

}  // namespace

// QTest runs the private slots as tests and feeds each one from the slot of the same name with
// _data. init and cleanup run around every data row, so a row starts with a new window and leaves
// nothing loaded, focused or queued for the next one. The _data slots must add their columns in
// the order in which the rows stream their values.
class KeyboardTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { w = NewTestedWindow(); }
  // Runs after a failed row too. Without it the assignment in init would build the new window
  // while the old one still existed, and WindowNamed, which searches all top-level windows by
  // name, could meet two of the same name.
  void cleanup() { w.reset(); }

  void captionsAreAccessibleNames_data();
  void captionsAreAccessibleNames();
  void boxesAreNamedByTheirLabels_data();
  void boxesAreNamedByTheirLabels();
  void altLettersDoNotClash_data();
  void altLettersDoNotClash();
  void altLetterClicksItsButton_data();
  void altLetterClicksItsButton();
  void ctrlOOpensTheFileDialog_data();
  void ctrlOOpensTheFileDialog();
  void tabReachesEveryTable_data();
  void tabReachesEveryTable();
  void ctrlTabChangesThePageFromEveryControl_data();
  void ctrlTabChangesThePageFromEveryControl();
  void closeAsksWhileResultsAreShown_data();
  void closeAsksWhileResultsAreShown();

 private:
  // Owns the window under test for one row. Pointers taken from it, such as Form or the result of
  // Get, end with the row.
  std::unique_ptr<TestedWindow> w;
};

// multireg's controls of the start-state table are checked there; its rows
// here are the editor rows' labels and the pages.
void KeyboardTest::captionsAreAccessibleNames_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  struct Row {
    Program program;
    const char* window;
    const char* name;
    const char* caption;
  };
  const auto poly = Program::Polyreg;
  const auto multi = Program::Multireg;
  // Captions are compared whole, so the spaces around " Grafic date primare " and the two spaces
  // in "Date  primare" count. Of multireg's numbered labels the rows take number 1 and number 20
  // of both kinds.
  AddRows(std::vector<Row>{{poly, "", "Button1", "EXIT"},
                           {poly, "", "Button2", "Selectie fisier date"},
                           {poly, "", "Button3", "OK"},
                           {poly, "", "Button4", "Copy"},
                           {poly, "", "Button5", "Zoom in"},
                           {poly, "", "Button6", "Zoom out"},
                           {poly, "", "Button7", "Salvare grafic..."},
                           {poly, "", "Label2", "Fisier de date"},
                           {poly, "", "Label4", "Gradul polinomului"},
                           {poly, "", "Label5", "Coeficientii polinomului de regresie"},
                           {poly, "", "Label6", "Rezultate comparative"},
                           {poly, "", "Label7", "Program de regresie polinomiala"},
                           {poly, "", "GroupBox1", " Grafic date primare "},
                           {poly, "", "GroupBox2", " Tabel de date "},
                           {poly, "", "TabSheet1", "Date  primare"},
                           {poly, "", "TabSheet2", "Analiza de regresie"},
                           {poly, "", "TabSheet3", "Autori program"},
                           {poly, "Form2", "Button1", "Inchidere grafic rezultate"},
                           {poly, "Form2", "Button2", "COPY"},
                           {poly, "Form2", "Button3", "ZOOM IN"},
                           {poly, "Form2", "Button4", "ZOOM OUT"},
                           {poly, "Form2", "Button5", "Salvare grafic..."},
                           {multi, "", "Label7", "Index intrare 1:"},
                           {multi, "", "Label27", "Index intrare 20:"},
                           {multi, "", "Label28", "-index intrare 1:"},
                           {multi, "", "Label47", "-index intrare 20:"},
                           {multi, "", "TabSheet1", "Date primare"},
                           {multi, "", "TabSheet2", "Analiza de regresie"}},
          [](const Row& row, const QByteArray& program) {
            // Puts the window's name before the control's, as in Form2.Button1. Without it
            // polyreg's two Button1 rows would have the same name.
            const QByteArray window = *row.window ? QByteArray(row.window) + "." : "";
            QTest::addRow("%s%s%s", program.constData(), window.constData(), row.name)
                << QString(row.window) << QString(row.name) << QString(row.caption);
          });
}

// Finds the control by its object name anywhere below the window, on hidden pages too, and
// compares the accessible name that is set on the widget itself. This differs from
// boxesAreNamedByTheirLabels, which asks the accessibility interface.
void KeyboardTest::captionsAreAccessibleNames() {
  QFETCH(QString, window);
  QFETCH(QString, name);
  QFETCH(QString, caption);
  auto* control = WindowNamed(*w, window)->findChild<QWidget*>(name);
  QVERIFY(control != nullptr);
  QCOMPARE(control->accessibleName(), caption);
  // Labels, group boxes and pages fail the cast and end here. For a button the visible text must
  // agree with the accessible name as well. The raw text can hold the ampersand that marks the Alt
  // letter, so it goes through ShownCaption first.
  if (auto* button = qobject_cast<QAbstractButton*>(control))
    QCOMPARE(ShownCaption(button->text()), caption);
}

// A screen reader reads each box by the label in front of it, or by its
// group where it has none.
void KeyboardTest::boxesAreNamedByTheirLabels_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("label");
  struct Row {
    Program program;
    const char* name;
    const char* label;
  };
  const auto poly = Program::Polyreg;
  const auto multi = Program::Multireg;
  // The numbered boxes are checked at both ends of their runs: Edit6 to Edit25 and Edit28 to
  // Edit47 are 20 boxes each, labelled 1 to 20. A shift by one between boxes and labels would show
  // at either end.
  AddRows(std::vector<Row>{{poly, "Edit1", "Fisier de date"},
                           {poly, "Edit2", "Gradul polinomului"},
                           {multi, "Edit1", "Fisier de date"},
                           {multi, "Edit2", "Nr. determinari"},
                           {multi, "Edit3", "Nr. parametri"},
                           {multi, "Edit26", "Indexul iesirii:"},
                           {multi, "Edit6", "Index intrare 1:"},
                           {multi, "Edit25", "Index intrare 20:"},
                           {multi, "Edit28", "-index intrare 1:"},
                           {multi, "Edit47", "-index intrare 20:"},
                           {multi, "Edit4", "Selectare iesire"},
                           {multi, "Edit5", "Selectare intrari"},
                           {multi, "RichEdit1", "Coeficientii polinomului de regresie:"},
                           {multi, "StatsLine", "Calitatea regresiei"}},
          [](const Row& row, const QByteArray& program) {
            QTest::addRow("%s%s", program.constData(), row.name)
                << QString(row.name) << QString(row.label);
          });
}

// Asks the accessibility interface for the name, as a screen reader does, and not the widget's
// accessibleName property. A name that Qt derives from a buddy label therefore counts too.
void KeyboardTest::boxesAreNamedByTheirLabels() {
  QFETCH(QString, name);
  QFETCH(QString, label);
  // The interface belongs to Qt's accessibility cache and must not be deleted here. It is null for
  // an object that has none, hence the check before it is used.
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(w->Get(name));
  QVERIFY(read != nullptr);
  QCOMPARE(read->text(QAccessible::Name), label);
}

void KeyboardTest::altLettersDoNotClash_data() {
  QTest::addColumn<QString>("window");
  QTest::addRow("%s: the main window", ProgramName(TestedProgram())) << QString();
  // Just polyreg has a second window to check. WindowNamed would end the program if multireg were
  // asked for Form2.
  if (TestedProgram() == Program::Polyreg) QTest::newRow("polyreg: Form2") << QString("Form2");
}

// Two counts settle it. As many letters as there are buttons means that no button lacks one; as
// many different letters as letters means that none is used twice. Letters C, I, C on three
// buttons would pass the first check and fail the second, with 2 against 3. Buttons on all pages
// count together, since findChildren searches the whole window.
void KeyboardTest::altLettersDoNotClash() {
  QFETCH(QString, window);
  QWidget* shown = WindowNamed(*w, window);
  const QStringList letters = AltLetters(*shown);
  QCOMPARE(letters.size(), shown->findChildren<Button*>().size());
  QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
}

// After a polyreg run, and with multireg's selection validated, when every
// button can be clicked.
void KeyboardTest::altLetterClicksItsButton_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("key");
  struct Row {
    Program program;
    const char* caption;
    const char* window;
    const char* name;
    Qt::Key key;
  };
  const auto poly = Program::Polyreg;
  const auto multi = Program::Multireg;
  // The caption serves as the row's name and is not compared with the button. "Form2 Salvare
  // grafic..." has its prefix because the main window has a button of the same caption. C, I, O
  // and S occur for both polyreg windows, which is no clash: a letter has to be unique within one
  // window.
  AddRows(std::vector<Row>{{poly, "EXIT", "", "Button1", Qt::Key_X},
                           {poly, "Selectie fisier date", "", "Button2", Qt::Key_F},
                           {poly, "Copy", "", "Button4", Qt::Key_C},
                           {poly, "Zoom in", "", "Button5", Qt::Key_I},
                           {poly, "Zoom out", "", "Button6", Qt::Key_O},
                           {poly, "Salvare grafic...", "", "Button7", Qt::Key_S},
                           {poly, "OK", "", "Button3", Qt::Key_K},
                           {poly, "Raport PDF...", "", "PdfButton", Qt::Key_D},
                           {poly, "Tiparire...", "", "PrintButton", Qt::Key_R},
                           {poly, "COPY", "Form2", "Button2", Qt::Key_C},
                           {poly, "ZOOM IN", "Form2", "Button3", Qt::Key_I},
                           {poly, "ZOOM OUT", "Form2", "Button4", Qt::Key_O},
                           {poly, "Form2 Salvare grafic...", "Form2", "Button5", Qt::Key_S},
                           {poly, "Inchidere grafic rezultate", "Form2", "Button1", Qt::Key_H},
                           {poly, "Banda de incredere 95 %", "Form2", "CheckBox1", Qt::Key_B},
                           {poly, "Copiere", "Form2", "Button6", Qt::Key_E},
                           {poly, "Salvare...", "Form2", "Button7", Qt::Key_V},
                           {multi, "Exit", "", "Button1", Qt::Key_X},
                           {multi, "Selectie fisier de date", "", "Button2", Qt::Key_F},
                           {multi, "Indexul iesirii", "", "Button4", Qt::Key_I},
                           {multi, "Numar de intrari", "", "Button5", Qt::Key_N},
                           {multi, "Validare intrari", "", "Button6", Qt::Key_V},
                           {multi, "Buton de calcul", "", "Button3", Qt::Key_C}},
          [](const Row& row, const QByteArray& program) {
            QTest::addRow("%s%s", program.constData(), row.caption)
                << QString(row.window) << QString(row.name) << int(row.key);
          });
}

// Brings the window to a state where the button can be used, shows its page, and then sends the
// key to the window, not to the button. The click therefore has to come through Qt's shortcut
// handling, which is what the test is about.
void KeyboardTest::altLetterClicksItsButton() {
  QFETCH(QString, window);
  QFETCH(QString, name);
  QFETCH(int, key);
  // Polyreg needs the full run. For multireg the selection is validated but not run.
  UpToEveryButton(*w, TestedProgram() == Program::Polyreg);
  w->prompts.Forget();
  QWidget* shown = WindowNamed(*w, window);
  auto* button = shown->findChild<QAbstractButton*>(name);
  QVERIFY(button != nullptr);
  // Qt does not fire the shortcut of a disabled button, so without this check a wrong setup would
  // look like a wrong letter once the wait at the end ran out.
  QVERIFY(button->isEnabled());
  // Nor does the shortcut of a button on a hidden page fire, so its page is shown first. A button
  // outside both pages, such as EXIT, gets the first page. Form2 is left as it is.
  if (shown == w->Form) {
    QWidget* regression = w->Get("TabSheet2");
    w->Get<PageControl>("PageControl1")
        ->ShowPage(regression->isAncestorOf(button) ? regression : w->Get("TabSheet1"));
  }
  Activate(*shown);
  // The spy has to be connected before the key is sent, or it could miss the click.
  QSignalSpy clicked(button, &QAbstractButton::clicked);
  QTest::keyClick(shown, Qt::Key(key), Qt::AltModifier);
  // The button shows itself pressed for a moment, then clicks.
  QTRY_COMPARE(clicked.count(), 1);
}

// From the window and from a box: the dialog opens; a cancelled one
// changes nothing.
void KeyboardTest::ctrlOOpensTheFileDialog_data() {
  QTest::addColumn<QByteArray>("data");
  QTest::addColumn<QString>("loaded");
  QTest::addColumn<QString>("boxPage");  // the page the box is on, shown first
  QTest::addColumn<QString>("box");
  if (TestedProgram() == Program::Polyreg) {
    QTest::newRow("polyreg: the degree box") << QByteArray("1 10\n2 20\n3 30\n") << "3 points"
                                             << "TabSheet2"
                                             << "Edit2";
  } else {
    QTest::newRow("multireg: the output box") << NumberTable(8, 5) << "8 rows of 5 parameters"
                                              << ""
                                              << "Edit4";
  }
}

// Opens a file with the key from the window, then presses the key again in a box and cancels. The
// first half proves that the shortcut loads data; the second that it works while a text box has
// the focus, and that the window shows the same afterwards.
void KeyboardTest::ctrlOOpensTheFileDialog() {
  QFETCH(QByteArray, data);
  QFETCH(QString, loaded);
  QFETCH(QString, boxPage);
  QFETCH(QString, box);
  const QString path = w->Write("data.txt", data);
  Activate(*w->Form);
  // The answer is queued before the key because the dialog is asked for and answered while
  // keyClick runs; the counter is compared right after it.
  w->prompts.QueueFile(path);
  QTest::keyClick(w->Form, Qt::Key_O, Qt::ControlModifier);
  QCOMPARE(w->prompts.asks, 1);
  QCOMPARE(w->Edit1->text(), path);
  QCOMPARE(w->Loaded(), loaded);
  if (TestedProgram() == Program::Polyreg) {
    // The grid has a heading row above the points: three points make 4 rows.
    QCOMPARE(w->Get<TextGrid>("StringGrid1")->RowCount(), 4);
  } else {
    QCOMPARE(w->Get<EditBox>("Edit2")->text(), QString("8"));
  }
  if (!boxPage.isEmpty()) w->Get<PageControl>("PageControl1")->ShowPage(w->Get(boxPage));
  // Form->focusWidget() is the control that has the focus within this window. The row's box must
  // have got it by itself, from the loading or from the change of page, since the test does not
  // set it.
  QCOMPARE(w->Form->focusWidget(), w->Get(box));
  const QStringList shown = w->Shown();
  w->prompts.QueueCancel();
  QTest::keyClick(w->Get(box), Qt::Key_O, Qt::ControlModifier);
  QCOMPARE(w->prompts.asks, 2);
  // The box is still empty: the shortcut must not also type an "o" into it.
  QCOMPARE(w->Get<EditBox>(box)->text(), QString());
  QCOMPARE(w->Shown(), shown);
  QCOMPARE(w->Loaded(), loaded);
}

// On every page, after a fit and a prediction, Tab reaches the grids, the
// reports, the statistics box and the tables after the page's controls.
void KeyboardTest::tabReachesEveryTable_data() {
  QTest::addColumn<QString>("predictionPage");
  QTest::addColumn<QString>("values");
  // pages and firsts run in parallel: the entry of firsts at k belongs to the page at k, so a page
  // added to one list needs an entry in the other.
  QTest::addColumn<QStringList>("pages");   // each shown in turn
  QTest::addColumn<QStringList>("firsts");  // the first control of each; "" the values box
  if (TestedProgram() == Program::Polyreg) {
    QTest::newRow("polyreg") << "TabSheet5"
                             << "2.5"
                             << QStringList{"TabSheet1", "TabSheet2", "TabSheet4", "TabSheet5"}
                             << QStringList{"Button2", "Edit2", "StatsPage", ""};
  } else {
    QTest::newRow("multireg") << "TabSheet4"
                              << "3 4" << QStringList{"TabSheet2", "TabSheet3", "TabSheet4"}
                              << QStringList{"Button3", "StatsPage", ""};
  }
}

// Makes a fit and a prediction first, so that the tables exist, and then checks page after page
// from that page's first control.
void KeyboardTest::tabReachesEveryTable() {
  QFETCH(QString, predictionPage);
  QFETCH(QString, values);
  QFETCH(QStringList, pages);
  QFETCH(QStringList, firsts);
  // Here multireg is run as well, since a prediction needs a finished fit. Its row gives two
  // values, "3 4", one for each of the two inputs of the fit.
  UpToEveryButton(*w, true);
  auto* prediction = w->Get<PredictionPage>(predictionPage);
  prediction->ValuesBox->setPlainText(values);
  prediction->ComputeButton->click();
  // Guards the loop below: without a results table the prediction page would have less to reach,
  // and the check could pass without testing it.
  QVERIFY(!prediction->Results->Tables().isEmpty());
  Activate(*w->Form);
  for (int k = 0; k < pages.size(); ++k) {
    QWidget* page = w->Get(pages[k]);
    w->Get<PageControl>("PageControl1")->ShowPage(page);
    // The values box is taken from the prediction page's own member, so it needs no object name in
    // the table.
    QWidget* first = firsts[k].isEmpty() ? prediction->ValuesBox : w->Get(firsts[k]);
    CheckTabReachesEveryTable(*page, *first, w->prompts);
  }
}

// The grids and the report boxes take the focus by a click; from there, as
// from any other control, EXIT outside the pages included, Ctrl+Tab shows
// the next page and Ctrl+Shift+Tab the previous one; the focus goes onto
// the page shown, never to EXIT.
void KeyboardTest::ctrlTabChangesThePageFromEveryControl_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("page");  // shown with the control focused
  struct Row {
    Program program;
    const char* name;
    const char* page;
  };
  const auto poly = Program::Polyreg;
  const auto multi = Program::Multireg;
  AddRows(std::vector<Row>{{poly, "Button1", "TabSheet2"},
                           {poly, "Button2", "TabSheet1"},
                           {poly, "StringGrid1", "TabSheet1"},
                           {poly, "Button4", "TabSheet1"},
                           {poly, "Edit2", "TabSheet2"},
                           {poly, "RichEdit2", "TabSheet2"},
                           {poly, "StringGrid2", "TabSheet2"},
                           {multi, "Button1", "TabSheet1"},
                           {multi, "Edit1", "TabSheet1"},
                           {multi, "Button2", "TabSheet1"},
                           {multi, "Edit4", "TabSheet1"},
                           {multi, "Edit6", "TabSheet1"},
                           {multi, "Button3", "TabSheet2"},
                           {multi, "RichEdit1", "TabSheet2"}},
          [](const Row& row, const QByteArray& program) {
            QTest::addRow("%s%s", program.constData(), row.name)
                << QString(row.name) << QString(row.page);
          });
}

// Tries both directions from the same control and page, and checks after each where the page and
// the focus went.
void KeyboardTest::ctrlTabChangesThePageFromEveryControl() {
  QFETCH(QString, name);
  QFETCH(QString, page);
  UpToEveryButton(*w, true);
  Activate(*w->Form);
  auto* pages = w->Get<PageControl>("PageControl1");
  QWidget* control = w->Get(name);
  for (int step : {1, -1}) {
    // The step before has changed the page and moved the focus, so both are set again for each
    // direction.
    pages->ShowPage(w->Get(page));
    // Gives the focus with the reason that a click has. The next check makes sure that the control
    // took it, or the key would be tested from some other control.
    control->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), control);
    const int shown = pages->currentIndex();
    if (step == 1) {
      QTest::keyClick(control, Qt::Key_Tab, Qt::ControlModifier);
    } else {
      // Qt reports Tab with Shift held as Key_Backtab, so this is the form in which Ctrl+Shift+Tab
      // reaches a widget.
      QTest::keyClick(control, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // The pages wrap round at both ends. Adding count() keeps the sum from going negative: with 5
    // pages, back from page 0 gives (0 - 1 + 5) % 5 = 4, where -1 % 5 would be -1 in C++.
    QCOMPARE(pages->currentIndex(), (shown + step + pages->count()) % pages->count());
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != w->Get("Button1"));
    // The tab bar is not part of a page, so it is allowed by name. If nothing has the focus,
    // isAncestorOf gets null and the check fails.
    QVERIFY(focused == pages->tabBar() || pages->currentWidget()->isAncestorOf(focused));
  }
}

// Every way of closing asks while a fit's results are shown, and "Nu" (the
// default) keeps the window; after a new file nothing asks.
void KeyboardTest::closeAsksWhileResultsAreShown_data() {
  QTest::addColumn<CloseWay>("way");
  QTest::newRow("EXIT") << CloseWay::ExitButton;
  QTest::newRow("program") << CloseWay::Program;
  QTest::newRow("title bar, Alt+F4, logout") << CloseWay::WindowSystem;
}

// Closes the same window three times: with no answer queued, which counts as "Nu"; with a yes; and
// after another file has been opened. The first must keep the window, the other two must close it.
void KeyboardTest::closeAsksWhileResultsAreShown() {
  QFETCH(CloseWay, way);
  const QStringList asked{"Rezultatele calculului sunt afisate in fereastra. Iesiti din program?"};
  auto* exit = w->Get<QAbstractButton>("Button1");
  UpToEveryButton(*w, true);
  Activate(*w->Form);
  CloseBy(*w->Form, *exit, way);
  QCOMPARE(w->prompts.questions, asked);
  QVERIFY(w->Form->isVisible());
  // One answer for the next question. The prompts collect the questions, so after this closing the
  // list holds the same text twice.
  w->prompts.yesNoAnswers.push_back(true);
  CloseBy(*w->Form, *exit, way);
  QCOMPARE(w->prompts.questions, asked + asked);
  QVERIFY(!w->Form->isVisible());
  // Closing has only hidden the window, so it can be shown again and used for the third part.
  Activate(*w->Form);
  // Multireg gets a table of the same size as before, under another file name: it is the opening
  // of a file that ends the results, not a change in the table's size.
  w->Open(w->Write("other.txt", ForTested<QByteArray>("1 10\n2 20\n3 30\n", NumberTable(8, 5))));
  // Cleared after the file is opened, so that what the list holds at the end can come from the
  // closing alone.
  w->prompts.questions.clear();
  CloseBy(*w->Form, *exit, way);
  QVERIFY(w->prompts.questions.isEmpty());
  QVERIFY(!w->Form->isVisible());
}

// Makes the QApplication and runs the slots. The moc file included after it is needed because a
// class with Q_OBJECT is defined in this source file, and it must come after the class.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
