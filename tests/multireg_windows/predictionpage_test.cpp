// SPDX-License-Identifier: GPL-3.0-or-later
// What multireg's prediction page reads from the last computation's fit
// (what both windows' pages do alike is in tests/windows/prediction_test.cpp):
// rows of values of the selected inputs, pasted, answered in a table that
// copies as tab-separated text; no results left once the selection is
// reset.
#include "toolkit/pages/predictionpage.h"

#include <QPlainTextEdit>

#include "multireg/core/fitstatistics.h"
#include "multireg/core/multiprediction.h"
#include "shared/numbers/numberformats.h"
#include "tests/multireg_windows/windowfixture.h"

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
  void pastedRowsAnsweredWithBothIntervals();
  void aResetLeavesNoStaleResults();
};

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
#include "predictionpage_test.moc"
