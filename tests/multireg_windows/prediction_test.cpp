// SPDX-License-Identifier: GPL-3.0-or-later
// The prediction page of multireg on the real widgets: after the statistics
// page, rows of values of the selected inputs, typed or pasted, answered by
// the last computation's fit in a table that copies as tab-separated text;
// refusals with the line; no results left once the selection is reset.
#include <QLabel>
#include <QPlainTextEdit>

#include "multireg/core/fitstatistics.h"
#include "multireg/core/multiprediction.h"
#include "shared/numbers/numberformats.h"
#include "tests/multireg_windows/windowfixture.h"
#include "toolkit/pages/predictionpage.h"

namespace {

PredictionPage* Page(const Window& w) {
  return w.Get<PredictionPage>("TabSheet4");
}

TextGrid* ResultTable(const Window& w) {
  const QList<TextGrid*>& tables = Page(w)->Results->Tables();
  return tables.isEmpty() ? nullptr : tables.front();
}

void Compute(Window& w, const QStringList& inputs) {
  w.Validate(w.WriteFile("process.txt", kProcessTable), "4", inputs);
  w.Get<PageControl>("PageControl1")->ShowPage(w.Get("TabSheet2"));
  w.Click("Button3");
}

void Predict(Window& w, const QString& rows) {
  w.Get<PageControl>("PageControl1")->ShowPage(Page(w));
  Page(w)->ValuesBox->setPlainText(rows);
  QTest::keyClick(Page(w)->ValuesBox, Qt::Key_Return, Qt::ControlModifier);
}

}  // namespace

class PredictionTest : public QObject {
  Q_OBJECT
 private slots:
  void pageFollowsStatisticsAndTakesTheFocus();
  void beforeAComputationTheUserIsSentToIt();
  void pastedRowsAnsweredWithBothIntervals();
  void rowsOfAnotherWidthRefusedWithTheirLine();
  void aResetLeavesNoStaleResults();
};

void PredictionTest::pageFollowsStatisticsAndTakesTheFocus() {
  Window w;
  auto* pages = w.Get<PageControl>("PageControl1");
  const int statistics = pages->indexOf(w.Get("TabSheet3"));
  QCOMPARE(pages->tabText(statistics + 1), QString("Predictie"));
  pages->ShowPage(w.Get("TabSheet3"));
  QTest::keyClick(pages->currentWidget(), Qt::Key_Tab, Qt::ControlModifier);
  QCOMPARE(pages->currentWidget(), Page(w));
  QCOMPARE(w.Focused(), Page(w)->ValuesBox);
  QVERIFY(Page(w)->InverseButton == nullptr);
}

void PredictionTest::beforeAComputationTheUserIsSentToIt() {
  Window w;
  Predict(w, "1 2 3");
  QCOMPARE(w.prompts.Messages(),
           QStringList{"Calculati mai intai regresia (pagina 'Analiza de regresie', 'Buton de "
                       "calcul')."});
}

// Two inputs (parameters 2 and 3), rows pasted from spreadsheet cells; the
// second row lies outside the span of parameter 2 (1 to 6).
void PredictionTest::pastedRowsAnsweredWithBothIntervals() {
  Window w;
  Compute(w, {"2", "3"});
  Predict(w, "3\t2.5\r\n\r\n8\t1.5\r\n");
  QVERIFY(w.prompts.Errors().isEmpty());
  TextGrid* table = ResultTable(w);
  QVERIFY(table != nullptr);
  QCOMPARE(table->RowCount(), 3);
  QCOMPARE(table->WholeText(0, 0), QString("x1"));
  QCOMPARE(table->WholeText(1, 0), QString("x2"));
  QCOMPARE(table->WholeText(2, 0), QString("ŷ"));
  const FitGoodness fit = ComputeMultiStatistics(*w.state);
  const std::vector<ForwardRow> rows =
      PredictMultiple(fit, *w.state, {{{3, 2.5L}, {8, 1.5L}}, {1, 3}, {}, {}});
  for (int r = 1; r <= 2; ++r) {
    const Prediction& p = rows[r - 1].Result;
    QCOMPARE(table->WholeText(2, r), QString::fromStdString(FormatGeneral(p.Fitted)));
    QCOMPARE(table->WholeText(3, r), QString::fromStdString(FormatGeneral(p.Mean->Lower)));
    QCOMPARE(table->WholeText(6, r), QString::fromStdString(FormatGeneral(p.NewValue->Upper)));
  }
  QCOMPARE(table->WholeText(7, 1), QString("nu"));
  QCOMPARE(table->WholeText(7, 2), QString("da"));
  Page(w)->CopyButton->click();
  const QStringList lines = w.prompts.clipboardText.split('\n');
  QCOMPARE(lines.size(), 4);
  QVERIFY(lines[0].startsWith("x1\tx2\tŷ\tIC 95% inferior\t"));
  QVERIFY(lines[2].startsWith("8\t1.5\t" + table->WholeText(2, 2) + "\t"));
}

// The legend of the value columns shows from the computation on; a refused
// Calcul leaves it, and no table of the values before.
void PredictionTest::rowsOfAnotherWidthRefusedWithTheirLine() {
  Window w;
  Compute(w, {"1", "2", "3"});
  auto legend = [&] {
    const QList<QLabel*> lines = Page(w)->Results->findChildren<QLabel*>();
    return !lines.isEmpty() &&
           lines.front()->text().startsWith("Fiecare rand: x1 (parametrul 1), x2 (parametrul 2)");
  };
  QVERIFY(legend());
  Predict(w, "1 2 3\n");
  QVERIFY(ResultTable(w) != nullptr);
  Predict(w, "1 2 3\n4 5\n");
  QCOMPARE(w.prompts.Errors(), QStringList{"Linia 2: se asteapta 3 valori, sunt 2."});
  QVERIFY(ResultTable(w) == nullptr);
  QVERIFY(legend());
}

void PredictionTest::aResetLeavesNoStaleResults() {
  Window w;
  Compute(w, {"1", "2"});
  Predict(w, "2 3");
  QVERIFY(ResultTable(w) != nullptr);
  w.Empty(w.Editor(2));
  QVERIFY(ResultTable(w) == nullptr);
  Predict(w, "2 3");
  QCOMPARE(w.prompts.Messages().size(), 1);
}

QTEST_MAIN(PredictionTest)
#include "prediction_test.moc"
