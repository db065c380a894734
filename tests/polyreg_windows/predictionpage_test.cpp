// SPDX-License-Identifier: GPL-3.0-or-later
// What polyreg's prediction page reads from the fit of the last run (what
// both windows' pages do alike is in tests/windows/prediction_test.cpp):
// forwards and backwards into a table that copies as tab-separated text,
// marks on the results chart behind their check box, refusals of bad
// values, and no stale results after a new file or run.
#include <memory>

#include "polyreg/core/fitstatistics.h"
#include "polyreg/core/polyprediction.h"
#include "shared/numbers/numberformats.h"
#include "tests/polyreg_windows/forms.h"
#include "tests/support/activewindow.h"

namespace {

// Miller and Miller's fluorescence standards, 0 to 12 pg/ml.
constexpr const char* kStandards =
    "0 2.1\r\n2 5.0\r\n4 9.0\r\n6 12.6\r\n8 17.3\r\n10 21.0\r\n12 24.7\r\n";

TextGrid* ResultTable(TForm1& f) {
  const QList<TextGrid*>& tables = f.TabSheet5->Results->Tables();
  return tables.isEmpty() ? nullptr : tables.front();
}

void TypeValues(TForm1& f, const QString& lines) {
  QPlainTextEdit* box = f.TabSheet5->ValuesBox;
  box->setFocus();
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Delete);
  for (const QString& line : lines.split('\n')) {
    QTest::keyClicks(box, line);
    QTest::keyClick(box, Qt::Key_Return);
  }
}

// The main window in front, as when the user comes back to it from the
// results window.
bool Activate(TForm1& f) {
  f.activateWindow();
  MakeActiveWindow(&f);
  return QTest::qWaitForWindowActive(&f);
}

void Compute(TForm1& f) {
  QTest::keyClick(f.TabSheet5->ValuesBox, Qt::Key_Return, Qt::ControlModifier);
}

}  // namespace

class PredictionTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();

  void forwardRowsHoldTheCoreValuesAndMarkExtrapolation();
  void unknownsReadBackwardsAndCopiedAsTabSeparatedText();
  void marksOnTheResultsChartOnlyWhileTicked();
  void badValuesRefusedWithTheirLine();
  void spreadsheetCellsWithDecimalCommas();
  void aNewFileOrRunLeavesNoStaleResults();

 private:
  std::unique_ptr<Forms> forms;
};

void PredictionTest::init() {
  forms = std::make_unique<Forms>();
  forms->Write("standards.txt", kStandards);
  forms->Load("standards.txt");
}

void PredictionTest::cleanup() {
  forms.reset();
  QLocale::setDefault(QLocale::c());
}

void PredictionTest::forwardRowsHoldTheCoreValuesAndMarkExtrapolation() {
  forms->Run("1");
  TForm1& f = forms->form1;
  f.PageControl1->ShowPage(f.TabSheet5);
  TypeValues(f, "3\n\n15.5");
  Compute(f);
  TextGrid* table = ResultTable(f);
  QVERIFY(table != nullptr);
  QCOMPARE(table->RowCount(), 3);
  const QStringList header = {
      "x",          "ŷ", "IC 95% inferior", "IC 95% superior", "IP 95% inferior", "IP 95% superior",
      "Extrapolare"};
  for (int c = 0; c < header.size(); ++c) QCOMPARE(table->WholeText(c, 0), header[c]);
  const PolyFitStatistics fit = ComputePolyStatistics(forms->state, 1);
  const long double xs[] = {3, 15.5L};
  for (int row = 1; row <= 2; ++row) {
    const Prediction p = PredictAt(fit, {1, xs[row - 1]});
    QCOMPARE(table->WholeText(1, row), QString::fromStdString(FormatGeneral(p.Fitted)));
    QCOMPARE(table->WholeText(2, row), QString::fromStdString(FormatGeneral(p.Mean->Lower)));
    QCOMPARE(table->WholeText(5, row), QString::fromStdString(FormatGeneral(p.NewValue->Upper)));
  }
  QCOMPARE(table->WholeText(6, 1), QString("nu"));
  QCOMPARE(table->WholeText(6, 2), QString("da"));
}

// The published unknowns: 0.72, 6.21 and 11.13 pg/ml.
void PredictionTest::unknownsReadBackwardsAndCopiedAsTabSeparatedText() {
  forms->Run("1");
  TForm1& f = forms->form1;
  QVERIFY(Activate(f));
  f.PageControl1->ShowPage(f.TabSheet5);
  QTest::keyClick(&f, Qt::Key_I, Qt::AltModifier);
  // The Alt letter clicks the button after a short press.
  QTRY_VERIFY(f.TabSheet5->InverseChosen());
  QVERIFY(f.TabSheet5->ReplicatesBox->isEnabled());
  QCOMPARE(f.TabSheet5->ValuesLabel->text(), QString("&Valori y masurate (cate una pe linie):"));
  TypeValues(f, "2.9\n13.5\n23.0");
  // Enter in the k box computes too.
  QTest::keyClick(f.TabSheet5->ReplicatesBox, Qt::Key_Return);
  TextGrid* table = ResultTable(f);
  QVERIFY(table != nullptr);
  QCOMPARE(table->RowCount(), 4);
  const double published[] = {0.72, 6.21, 11.13};
  for (int row = 1; row <= 3; ++row) {
    QVERIFY(std::fabs(table->WholeText(2, row).toDouble() - published[row - 1]) < 0.005);
    QVERIFY(table->WholeText(3, row).toDouble() < table->WholeText(2, row).toDouble());
    QVERIFY(table->WholeText(4, row).toDouble() > table->WholeText(2, row).toDouble());
  }
  QTest::keyClick(f.TabSheet5->CopyButton, Qt::Key_Space);
  const QStringList lines = forms->prompts.clipboardText.split('\n');
  QCOMPARE(lines.size(), 5);  // header, three rows, the last line's end
  QCOMPARE(lines[0], QString("y masurat\tk\tx\tx 95% inferior\tx 95% superior\tObservatie"));
  QVERIFY(lines[1].startsWith("2.9\t1\t" + table->WholeText(2, 1) + "\t"));
  // Ctrl+C in the table copies the selection with the header.
  table->setFocus();
  table->setCurrentCell(1, 2);
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(forms->prompts.clipboardText, "x\n" + table->WholeText(2, 2) + "\n");
}

void PredictionTest::marksOnTheResultsChartOnlyWhileTicked() {
  forms->Run("1");
  TForm1& f = forms->form1;
  f.PageControl1->ShowPage(f.TabSheet5);
  f.TabSheet5->InverseButton->click();
  TypeValues(f, "13.5\n2.9");
  Compute(f);
  QCOMPARE(forms->form2.Series8->Count(), 0);
  f.TabSheet5->MarksBox->click();
  const QList<QPointF> marks = forms->form2.Series8->Points();
  QCOMPARE(marks.size(), 2);
  QCOMPARE(marks[0].y(), 2.9);
  QVERIFY(std::fabs(marks[1].x() - 6.2072) < 1e-4);
  QCOMPARE(marks[1].y(), 13.5);
  // A new computation replaces them while the box stays ticked.
  f.TabSheet5->ForwardButton->click();
  TypeValues(f, "1");
  Compute(f);
  QCOMPARE(forms->form2.Series8->Count(), 1);
  QCOMPARE(forms->form2.Series8->Points()[0].x(), 1.0);
  f.TabSheet5->MarksBox->click();
  QCOMPARE(forms->form2.Series8->Count(), 0);
}

// A character other than a number's, and a k under 1, refused with their
// line or their box.
void PredictionTest::badValuesRefusedWithTheirLine() {
  forms->Run("1");
  TForm1& f = forms->form1;
  f.PageControl1->ShowPage(f.TabSheet5);
  TypeValues(f, "1\n\n1e5");
  Compute(f);
  QVERIFY(forms->prompts.Errors().value(0).startsWith("Linia 3: caracter nepermis"));
  forms->prompts.Forget();
  f.TabSheet5->InverseButton->click();
  f.TabSheet5->ReplicatesBox->setText("0");
  TypeValues(f, "5");
  Compute(f);
  QVERIFY(forms->prompts.Errors().value(0).startsWith("Numarul de citiri repetate k"));
  QVERIFY(ResultTable(f) == nullptr);
}

// A column pasted from a spreadsheet in a comma locale.
void PredictionTest::spreadsheetCellsWithDecimalCommas() {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  forms->Run("1");
  TForm1& f = forms->form1;
  f.PageControl1->ShowPage(f.TabSheet5);
  f.TabSheet5->ValuesBox->setPlainText("2,5\r\n\t7,25\t\r\n");
  Compute(f);
  QVERIFY(forms->prompts.Errors().isEmpty());
  TextGrid* table = ResultTable(f);
  QVERIFY(table != nullptr);
  QCOMPARE(table->WholeText(0, 1), QString("2,5"));
  QCOMPARE(table->WholeText(0, 2), QString("7,25"));
  QVERIFY(table->WholeText(1, 1).contains(','));
}

void PredictionTest::aNewFileOrRunLeavesNoStaleResults() {
  forms->Run("1");
  TForm1& f = forms->form1;
  f.PageControl1->ShowPage(f.TabSheet5);
  TypeValues(f, "4");
  f.TabSheet5->MarksBox->click();
  Compute(f);
  QVERIFY(ResultTable(f) != nullptr);
  forms->Run("2");
  QVERIFY(ResultTable(f) == nullptr);
  QCOMPARE(forms->form2.Series8->Count(), 0);
  Compute(f);
  QVERIFY(ResultTable(f) != nullptr);
  QCOMPARE(forms->form2.Series8->Count(), 1);
  forms->Load("standards.txt");
  QVERIFY(ResultTable(f) == nullptr);
  QCOMPARE(forms->form2.Series8->Count(), 0);
  Compute(f);
  QCOMPARE(forms->prompts.Messages().last(),
           QString("Calculati mai intai regresia (pagina 'Analiza de regresie', OK)."));
}

QTEST_MAIN(PredictionTest)
#include "predictionpage_test.moc"
