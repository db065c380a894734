// SPDX-License-Identifier: GPL-3.0-or-later
// The prediction page's behaviour on the real widgets, with a small fit of
// its own that answers rows of two numbers: the page takes the focus when
// shown, a Calcul before any fit sends the user to the run, the answer sits
// under the lines of the intervals, a refused Calcul leaves the fit's
// waiting lines and no table, the inverse direction asks for k, and marks
// reach the chart only while their switch is on. Each program's window
// test checks its own fit on the same page.
#include "toolkit/pages/predictioncontroller.h"

#include <QLabel>
#include <QtTest>
#include <memory>

#include "shared/present/predictiontables.h"
#include "tests/support/activewindow.h"
#include "tests/support/fakeprompts.h"
#include "windowtexts/windowtexts.h"

namespace {

constexpr PredictionTexts kTexts{kPredictionPageTexts,
                                 "&Valori:", "&Valori y:", "Mai intai regresia."};

// y = 1 + 2x through four points that leave a residual.
FitGoodness LineFit() {
  LeastSquaresDesign d;
  d.rows = 4;
  d.cols = 2;
  d.x = {1, 0, 1, 1, 1, 2, 1, 3};
  d.y = {1, 3.5L, 5, 6.5L};
  d.b.assign(2, 0);
  return EvaluateFit(d);
}

// Answers each row (a, b) with a cell "a+b" and the mark (a, b); a row whose
// first number is 13 is refused as the core refuses a value.
class FakeSource : public PredictionSource {
 public:
  struct Asked {
    PredictionRequest request;
    char separator = 0;
    int calls = 0;
  };
  explicit FakeSource(Asked& asked) : asked_(asked), fit_(LineFit()) {}

  const FitGoodness& Fit() const override { return fit_; }
  int32_t RowWidth() const override { return 2; }
  std::vector<std::string> WaitingLines() const override { return {"Fiecare rand: a, b"}; }
  PredictionAnswer Answer(const ValueRows& values, PredictionRequest request,
                          char separator) const override {
    asked_ = {request, separator, asked_.calls + 1};
    PredictionAnswer answer{{"Raspuns"}, {"Tabel", {"a+b"}, {}}, {}};
    for (const std::vector<long double>& row : values.Rows) {
      if (row[0] == 13) throw ValueInputError("Linia 1: 13 nu se poate.");
      answer.Table.Rows.push_back({std::to_string(static_cast<int>(row[0] + row[1]))});
      answer.Marks.append(QPointF(static_cast<double>(row[0]), static_cast<double>(row[1])));
    }
    return answer;
  }

 private:
  Asked& asked_;
  FitGoodness fit_;
};

// The first paragraph of the results, its numbers whole (the tooltip has
// them where the text shortens them).
QString Lines(const PredictionPage& page) {
  const QList<QLabel*> labels = page.Results->widget()->findChildren<QLabel*>();
  if (labels.isEmpty()) return QString();
  const QLabel& first = *labels.front();
  return first.toolTip().isEmpty() ? first.text() : first.toolTip();
}

TextGrid* Table(const PredictionPage& page) {
  return page.Results->Tables().isEmpty() ? nullptr : page.Results->Tables().front();
}

}  // namespace

class PredictionControllerTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();

  void pageShownTakesTheFocus();
  void valuesBoxTypesNothingForAltKeys();
  void beforeAFitTheUserIsSentToTheRun();
  void answerUnderTheLinesOfTheIntervals();
  void refusedRowsLeaveTheWaitingLines();
  void inverseReadingAsksForK();
  void marksOnlyWhileSwitchedOn();
  void clearedFitLeavesNothing();
  void decimalCommaOfTheLocale();

 private:
  PredictionPage& Page() { return *controller->Page(); }
  void SetFit() { controller->SetSource(std::make_unique<FakeSource>(asked)); }
  void Compute(const QString& rows) {
    Page().ValuesBox->setPlainText(rows);
    QTest::keyClick(Page().ValuesBox, Qt::Key_Return, Qt::ControlModifier);
  }

  std::unique_ptr<FakePrompts> promptsOwned;
  FakePrompts& prompts() { return *promptsOwned; }
  std::unique_ptr<PageControl> pages;
  PredictionController* controller = nullptr;
  FakeSource::Asked asked;
  QList<QList<QPointF>> shownMarks;
};

void PredictionControllerTest::init() {
  promptsOwned = std::make_unique<FakePrompts>();
  pages = std::make_unique<PageControl>();
  pages->addTab(new QWidget, "Alta");
  controller = new PredictionController(*pages, *promptsOwned, {true, true, {700, 500}}, kTexts);
  connect(controller, &PredictionController::MarksShown, this,
          [this](const QList<QPointF>& marks) { shownMarks << marks; });
  asked = {};
  shownMarks.clear();
}

void PredictionControllerTest::cleanup() {
  pages.reset();
  promptsOwned.reset();
  QLocale::setDefault(QLocale::c());
}

void PredictionControllerTest::pageShownTakesTheFocus() {
  QCOMPARE(pages->tabText(1), QString("Predictie"));
  QCOMPARE(pages->widget(1), &Page());
  QCOMPARE(Page().ValuesLabel->text(), QString("&Valori:"));
  pages->show();
  MakeActiveWindow(pages.get());
  QVERIFY(QTest::qWaitForWindowActive(pages.get()));
  pages->ShowPage(&Page());
  QCOMPARE(QApplication::focusWidget(), Page().ValuesBox);
}

// The mnemonic of a button on another page must not replace the typed
// values with its letter.
void PredictionControllerTest::valuesBoxTypesNothingForAltKeys() {
  Page().ValuesBox->setPlainText("1.5\n2");
  Page().ValuesBox->selectAll();
  QTest::keyClick(Page().ValuesBox, Qt::Key_V, Qt::AltModifier);
  QTest::keyClick(Page().ValuesBox, Qt::Key_C, Qt::MetaModifier);
  QCOMPARE(Page().ValuesBox->toPlainText(), QString("1.5\n2"));
  QTest::keyClick(Page().ValuesBox, Qt::Key_7);
  QCOMPARE(Page().ValuesBox->toPlainText(), QString("7"));
}

void PredictionControllerTest::beforeAFitTheUserIsSentToTheRun() {
  QVERIFY(Lines(Page()).startsWith("Rezultatele apar aici dupa Calcul;"));
  Compute("1 2");
  QCOMPARE(prompts().Messages(), QStringList{"Mai intai regresia."});
  QVERIFY(Table(Page()) == nullptr);
  QCOMPARE(asked.calls, 0);
}

void PredictionControllerTest::answerUnderTheLinesOfTheIntervals() {
  SetFit();
  QCOMPARE(Lines(Page()), QString("Fiecare rand: a, b"));
  Compute("1 2\n\n3 4\n");
  QVERIFY(prompts().boxes.empty());
  QString expected;
  for (const std::string& line : PredictionLines(LineFit(), '.')) {
    expected += QString::fromStdString(line) + "\n";
  }
  QCOMPARE(Lines(Page()), expected + "Raspuns");
  TextGrid* table = Table(Page());
  QVERIFY(table != nullptr);
  QCOMPARE(table->RowCount(), 3);
  QCOMPARE(table->WholeText(0, 2), QString("7"));
  QVERIFY(!asked.request.Inverse);
  // The copy button copies the whole table, whatever is selected.
  table->setCurrentCell(1, 0);
  Page().CopyButton->click();
  QCOMPARE(prompts().clipboardText, QString("a+b\n3\n7\n"));
}

void PredictionControllerTest::refusedRowsLeaveTheWaitingLines() {
  SetFit();
  Compute("1 2");
  QVERIFY(Table(Page()) != nullptr);
  Compute("1 2\n3");
  QCOMPARE(prompts().Errors(), QStringList{"Linia 2: se asteapta 2 valori, sunt 1."});
  QVERIFY(Table(Page()) == nullptr);
  QCOMPARE(Lines(Page()), QString("Fiecare rand: a, b"));
  prompts().Forget();
  // Refused by the fit itself.
  Compute("13 1");
  QCOMPARE(prompts().Errors(), QStringList{"Linia 1: 13 nu se poate."});
  QVERIFY(Table(Page()) == nullptr);
}

void PredictionControllerTest::inverseReadingAsksForK() {
  SetFit();
  Compute("1 2");
  QVERIFY(!Page().ReplicatesBox->isEnabled());
  Page().InverseButton->click();
  QCOMPARE(Page().ValuesLabel->text(), QString("&Valori y:"));
  QVERIFY(Page().ReplicatesBox->isEnabled());
  QVERIFY(Table(Page()) == nullptr);
  QCOMPARE(Lines(Page()), QString("Fiecare rand: a, b"));
  Page().ValuesBox->setPlainText("5 6");
  for (const char* refused : {"0", "", "1.5", "x"}) {
    prompts().Forget();
    Page().ReplicatesBox->setText(refused);
    QTest::keyClick(Page().ReplicatesBox, Qt::Key_Return);
    QVERIFY2(prompts().Errors().value(0).startsWith("Numarul de citiri repetate k este un numar "
                                                    "intreg de la 1 in sus"),
             refused);
  }
  QCOMPARE(asked.calls, 1);
  // Enter in the k box computes as Ctrl+Enter does.
  Page().ReplicatesBox->setText("3");
  QTest::keyClick(Page().ReplicatesBox, Qt::Key_Return);
  QCOMPARE(asked.calls, 2);
  QVERIFY(asked.request.Inverse);
  QCOMPARE(asked.request.Replicates, 3);
  Page().ForwardButton->click();
  QCOMPARE(Page().ValuesLabel->text(), QString("&Valori:"));
  QVERIFY(Table(Page()) == nullptr);
}

void PredictionControllerTest::marksOnlyWhileSwitchedOn() {
  SetFit();
  Compute("1 2\n3 4");
  QVERIFY(!shownMarks.isEmpty());
  QVERIFY(shownMarks.last().isEmpty());
  Page().MarksBox->click();
  QCOMPARE(shownMarks.last(), (QList<QPointF>{{1, 2}, {3, 4}}));
  Compute("5 6");
  QCOMPARE(shownMarks.last(), (QList<QPointF>{{5, 6}}));
  // A refusal, a new direction and a new fit take them away.
  Compute("5");
  QVERIFY(shownMarks.last().isEmpty());
  Compute("5 6");
  Page().InverseButton->click();
  QVERIFY(shownMarks.last().isEmpty());
  Page().ForwardButton->click();
  Compute("5 6");
  SetFit();
  QVERIFY(shownMarks.last().isEmpty());
  Page().MarksBox->click();
  QVERIFY(shownMarks.last().isEmpty());
}

void PredictionControllerTest::clearedFitLeavesNothing() {
  SetFit();
  Page().MarksBox->click();
  Compute("1 2");
  QCOMPARE(shownMarks.last().size(), 1);
  controller->Clear();
  QVERIFY(Table(Page()) == nullptr);
  QVERIFY(Lines(Page()).startsWith("Rezultatele apar aici dupa Calcul;"));
  QVERIFY(shownMarks.last().isEmpty());
  Compute("1 2");
  QCOMPARE(prompts().Messages(), QStringList{"Mai intai regresia."});
}

// Cells pasted from a spreadsheet in a comma locale; the fit writes its
// numbers with the same comma.
void PredictionControllerTest::decimalCommaOfTheLocale() {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  SetFit();
  Compute("2,5\t0,5\r\n");
  QVERIFY(prompts().boxes.empty());
  QCOMPARE(asked.separator, ',');
  QCOMPARE(Table(Page())->WholeText(0, 1), QString("3"));
  QVERIFY(Lines(Page()).contains(','));
}

QTEST_MAIN(PredictionControllerTest)
#include "predictioncontroller_test.moc"
