// SPDX-License-Identifier: GPL-3.0-or-later
// The prediction page of both windows on the real widgets: after the
// statistics page, reached by Ctrl+Tab with the focus in its values box;
// before a fit it sends the user to the fit; a row of another width is
// refused with its line and leaves no table of the values before. What each
// window reads from its fit is in its own predictionpage_test.
#include <QLabel>
#include <QPlainTextEdit>

#include "tests/support/activewindow.h"
#include "tests/windows/testedwindow.h"
#include "toolkit/controls/pagecontrol.h"
#include "toolkit/pages/predictionpage.h"

namespace {

// Miller and Miller's fluorescence standards, 0 to 12 pg/ml, which polyreg
// holds loaded before each case.
const QByteArray kStandards =
    "0 2.1\r\n2 5.0\r\n4 9.0\r\n6 12.6\r\n8 17.3\r\n10 21.0\r\n12 24.7\r\n";

PredictionPage* Page(const TestedWindow& w) {
  return w.Get<PredictionPage>(ForTested<QString>("TabSheet5", "TabSheet4"));
}

TextGrid* ResultTable(const TestedWindow& w) {
  const QList<TextGrid*>& tables = Page(w)->Results->Tables();
  return tables.isEmpty() ? nullptr : tables.front();
}

// The page shown, the values typed line by line, then Ctrl+Enter.
void Predict(TestedWindow& w, const QString& lines) {
  w.Get<PageControl>("PageControl1")->ShowPage(Page(w));
  QPlainTextEdit* box = Page(w)->ValuesBox;
  box->setFocus();
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Delete);
  for (const QString& line : lines.split('\n')) {
    QTest::keyClicks(box, line);
    QTest::keyClick(box, Qt::Key_Return);
  }
  QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
}

}  // namespace

class PredictionTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    w = NewTestedWindow();
    if (TestedProgram() == Program::Polyreg) w->Open(w->Write("standards.txt", kStandards));
  }
  void cleanup() { w.reset(); }

  void pageFollowsStatisticsAndTakesTheFocus_data();
  void pageFollowsStatisticsAndTakesTheFocus();
  void beforeAFitTheUserIsSentToIt_data();
  void beforeAFitTheUserIsSentToIt();
  void rowsOfAnotherWidthRefusedWithTheirLine_data();
  void rowsOfAnotherWidthRefusedWithTheirLine();

 private:
  std::unique_ptr<TestedWindow> w;
};

// polyreg's page reads x back from measured y too; multireg's has one
// direction.
void PredictionTest::pageFollowsStatisticsAndTakesTheFocus_data() {
  QTest::addColumn<QString>("statistics");
  QTest::addColumn<bool>("inverse");
  if (TestedProgram() == Program::Polyreg) {
    QTest::newRow("polyreg") << "TabSheet4" << true;
  } else {
    QTest::newRow("multireg") << "TabSheet3" << false;
  }
}

void PredictionTest::pageFollowsStatisticsAndTakesTheFocus() {
  QFETCH(QString, statistics);
  QFETCH(bool, inverse);
  MakeActiveWindow(w->Form);
  QVERIFY(QTest::qWaitForWindowActive(w->Form));
  auto* pages = w->Get<PageControl>("PageControl1");
  const int index = pages->indexOf(w->Get(statistics));
  QCOMPARE(pages->tabText(index + 1), QString("Predictie"));
  QCOMPARE(pages->widget(index + 1), Page(*w));
  pages->ShowPage(w->Get(statistics));
  QTest::keyClick(pages->currentWidget(), Qt::Key_Tab, Qt::ControlModifier);
  QCOMPARE(pages->currentWidget(), Page(*w));
  QCOMPARE(QApplication::focusWidget(), Page(*w)->ValuesBox);
  QCOMPARE(Page(*w)->InverseButton != nullptr, inverse);
}

void PredictionTest::beforeAFitTheUserIsSentToIt_data() {
  QTest::addColumn<QString>("values");
  QTest::addColumn<QString>("message");
  if (TestedProgram() == Program::Polyreg) {
    QTest::newRow("polyreg") << "3"
                             << "Calculati mai intai regresia (pagina 'Analiza de regresie', OK).";
  } else {
    QTest::newRow("multireg")
        << "1 2 3"
        << "Calculati mai intai regresia (pagina 'Analiza de regresie', 'Buton de calcul').";
  }
}

void PredictionTest::beforeAFitTheUserIsSentToIt() {
  QFETCH(QString, values);
  QFETCH(QString, message);
  Predict(*w, values);
  QCOMPARE(w->prompts.Messages(), QStringList{message});
  QVERIFY(ResultTable(*w) == nullptr);
}

// A refused Calcul leaves no table of the values before; multireg's legend
// of the value columns shows from the fit on and stays.
void PredictionTest::rowsOfAnotherWidthRefusedWithTheirLine_data() {
  QTest::addColumn<QStringList>("request");
  QTest::addColumn<QString>("good");
  QTest::addColumn<QString>("refused");
  QTest::addColumn<QString>("error");
  if (TestedProgram() == Program::Polyreg) {
    QTest::newRow("polyreg: two numbers on a line") << QStringList{"1"} << "1\n2"
                                                    << "1\n2 3"
                                                    << "Linia 2: se asteapta 1 valoare, sunt 2.";
  } else {
    QTest::newRow("multireg: two numbers of three") << QStringList{"4", "1", "2", "3"} << "1 2 3"
                                                    << "1 2 3\n4 5"
                                                    << "Linia 2: se asteapta 3 valori, sunt 2.";
  }
}

void PredictionTest::rowsOfAnotherWidthRefusedWithTheirLine() {
  QFETCH(QStringList, request);
  QFETCH(QString, good);
  QFETCH(QString, refused);
  QFETCH(QString, error);
  if (TestedProgram() == Program::Multireg) w->Open(w->Write("process.txt", SmallData()));
  w->Fit(request);
  auto legend = [&] {
    const QList<QLabel*> lines = Page(*w)->Results->findChildren<QLabel*>();
    return !lines.isEmpty() &&
           lines.front()->text().startsWith("Fiecare rand: x1 (parametrul 1), x2 (parametrul 2)");
  };
  const bool multireg = TestedProgram() == Program::Multireg;
  if (multireg) QVERIFY(legend());
  Predict(*w, good);
  QVERIFY(ResultTable(*w) != nullptr);
  Predict(*w, refused);
  QCOMPARE(w->prompts.Errors(), QStringList{error});
  QVERIFY(ResultTable(*w) == nullptr);
  if (multireg) QVERIFY(legend());
}

QTEST_MAIN(PredictionTest)
#include "prediction_test.moc"
