// SPDX-License-Identifier: GPL-3.0-or-later
// The goodness of the reported fit under the report box: its values after a
// run, its place on the regression page, and its clearing wherever the
// report box is cleared.
#include <QScrollBar>
#include <memory>

#include "tests/polyreg_windows/forms.h"
#include "tests/support/windowchecks.h"

namespace {

// y = 0.5 + 0.6 x by hand: residuals -0.1, 0.3, -0.3, 0.1, so the residual
// sum is 0.2 against a total of 2; s² = 0.2 / 2, Sxx = 5, mean x 2.5.
constexpr const char* kFourPoints = "1 1\r\n2 2\r\n3 2\r\n4 3\r\n";

constexpr const char* kLineStatistics =
    "R² = 0.9   R² ajustat = 0.85   s = √(SSR/(n-p)) = "
    "0.316227766016838\n"
    "F = 18 (p = 0.0513167019494862)   Erorile standard, t, p si intervalele: pagina Statistica.";

QString Shown(const TForm1& f) {
  return f.StatsLine->toPlainText();
}

}  // namespace

class StatisticsTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();

  void runShowsTheStatisticsOfTheReportedFit_data();
  void runShowsTheStatisticsOfTheReportedFit();
  void undefinedValuesShowAsDash();
  void placedUnderTheReportAsADisplay();
  void twoLinesFitWithoutScrolling();
  void clearedWhereTheReportBoxIsCleared();
  void statisticsPageShowsTheTables();

 private:
  std::unique_ptr<Forms> forms;
};

void StatisticsTest::init() {
  forms = std::make_unique<Forms>();
  forms->Write("four.txt", kFourPoints);
}

void StatisticsTest::cleanup() {
  forms.reset();
  QLocale::setDefault(QLocale::c());
}

void StatisticsTest::runShowsTheStatisticsOfTheReportedFit_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("expected");
  QTest::newRow("point") << QLocale::c() << QString::fromUtf8(kLineStatistics);
  QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany)
                         << QString::fromUtf8(kLineStatistics).replace("0.", "0,");
}

// s = sqrt(0.1); F = 1.8 / 0.1 = 18 with 1 and 2 degrees of freedom, whose
// p-value is that of t = sqrt(18) with 2: 1 - sqrt(18 / 20).
void StatisticsTest::runShowsTheStatisticsOfTheReportedFit() {
  QFETCH(QLocale, locale);
  QFETCH(QString, expected);
  QLocale::setDefault(locale);
  forms->Load("four.txt");
  forms->Run("1");
  QVERIFY(forms->prompts.boxes.empty());
  QCOMPARE(Shown(forms->form1), expected);
  // The report and its files stay as the run made them.
  QCOMPARE(forms->form1.RichEdit2->toPlainText(),
           Forms::ReadText(forms->dir.filePath("reg1_dat.dat")));
}

// Degree 2 on three points fits exactly: no degrees of freedom are left.
void StatisticsTest::undefinedValuesShowAsDash() {
  forms->Write("three.txt", "1 1\r\n2 3\r\n3 2\r\n");
  forms->Load("three.txt");
  forms->Run("2");
  QVERIFY(forms->prompts.Errors().isEmpty());
  QCOMPARE(Shown(forms->form1),
           QString::fromUtf8("R² = 1   R² ajustat = -   s = √(SSR/(n-p)) = "
                             "-\nF = - (p = -)   Erorile standard, t, p si intervalele: pagina "
                             "Statistica."));
  // On the statistics page every value that needs a degree of freedom is "-".
  const TextGrid* coefficients = forms->form1.StatsPage->Tables().at(0);
  for (int column = 2; column <= 6; ++column) QCOMPARE(coefficients->Cell(column, 1), QString("-"));
}

void StatisticsTest::placedUnderTheReportAsADisplay() {
  TForm1& f = forms->form1;
  f.PageControl1->ShowPage(f.TabSheet2);
  QCOMPARE(f.StatsLine->objectName(), QString("StatsLine"));
  QCOMPARE(f.StatsLine->parentWidget(), f.TabSheet2);
  QVERIFY(PlacedClear(f.StatsLine));
  // Under the report and the grid, the line of the fit shown first.
  QVERIFY(f.FitLine->y() > f.RichEdit2->geometry().bottom());
  QVERIFY(f.StatsLine->y() > f.FitLine->geometry().bottom());
  for (NoteBox* line : {f.FitLine, f.StatsLine}) {
    QCOMPARE(line->x(), f.RichEdit2->x());
    QCOMPARE(line->geometry().right(), f.StringGrid2->geometry().right());
    QVERIFY(line->isReadOnly());
  }
  QCOMPARE(f.RichEdit2->geometry(), QRect(32, 168, 377, 297));
  QCOMPARE(f.StringGrid2->geometry().topLeft(), QPoint(448, 168));
  QVERIFY(f.StringGrid2->width() >= 345);
  QCOMPARE(f.StringGrid2->height(), 297);
  QVERIFY(f.StatsLine->isReadOnly());
  QVERIFY(f.StatsLine->focusPolicy() & Qt::TabFocus);
  QCOMPARE(f.StatsLine->accessibleName(), QString("Calitatea regresiei"));
  QCOMPARE(f.StatsLine->toPlainText(), QString());
}

void StatisticsTest::twoLinesFitWithoutScrolling() {
  TForm1& f = forms->form1;
  forms->Write("five.txt", kFivePoints);
  forms->Load("five.txt");
  f.PageControl1->ShowPage(f.TabSheet2);
  forms->Run("2");
  QApplication::processEvents();
  QCOMPARE(Shown(f).count('\n'), 1);
  QCOMPARE(f.StatsLine->verticalScrollBar()->maximum(), 0);
}

void StatisticsTest::clearedWhereTheReportBoxIsCleared() {
  TForm1& f = forms->form1;
  forms->Load("four.txt");
  forms->Run("1");
  QVERIFY(!Shown(f).isEmpty());
  // A new file.
  forms->Write("five.txt", kFivePoints);
  forms->Load("five.txt");
  QCOMPARE(Shown(f), QString());
  QCOMPARE(f.RichEdit2->toPlainText(), QString());
  // A refused file, which empties the path box.
  forms->Run("2");
  QVERIFY(Shown(f).startsWith(QString::fromUtf8("R² = ")));
  forms->Write("letter.txt", "1 2\r\nx 4\r\n");
  forms->Load("letter.txt");
  QCOMPARE(f.Edit1->text(), QString());
  QCOMPARE(Shown(f), QString());
  // A file whose points cannot be read clears the window as a refused one:
  // the report and its statistics go together.
  forms->Load("four.txt");
  forms->Run("1");
  forms->Write("bad.txt", "1 2\r\n1.5.2 4\r\n");
  forms->Load("bad.txt");
  QCOMPARE(forms->prompts.Errors(),
           QStringList{"Invalid numeric input.\nLinia 2: '1.5.2' nu este un numar."});
  QCOMPARE(f.RichEdit2->toPlainText(), QString());
  QCOMPARE(Shown(f), QString());
}

// The page after a run: the model lines, the coefficient table with the
// errors sqrt(0.15) and sqrt(0.02), the analysis of variance and the degree
// comparison; the cells show six significant digits, their tooltips and
// Ctrl+C (a table with its header as tab-separated text) every digit.
void StatisticsTest::statisticsPageShowsTheTables() {
  TForm1& f = forms->form1;
  QCOMPARE(f.PageControl1->tabText(3), QString("Statistica"));
  QCOMPARE(f.StatsPage->Tables().size(), 0);
  forms->Load("four.txt");
  forms->Run("1");
  const QList<TextGrid*>& tables = f.StatsPage->Tables();
  QCOMPARE(tables.size(), 3);
  const TextGrid* coefficients = tables[0];
  QCOMPARE(coefficients->accessibleName(), QString("Coeficientii regresiei"));
  QCOMPARE(coefficients->Cell(0, 1), QString("a0"));
  QCOMPARE(coefficients->Cell(2, 1), QString("0.387298"));
  QCOMPARE(coefficients->WholeText(2, 1), QString("0.387298334620742"));
  QCOMPARE(coefficients->Cell(2, 2), QString("0.141421"));
  QCOMPARE(coefficients->WholeText(2, 2), QString("0.14142135623731"));
  QCOMPARE(tables[1]->Cell(4, 1), QString("18"));
  QCOMPARE(tables[2]->RowCount(), 2);
  QCOMPARE(tables[2]->Cell(8, 1), QString("da"));
  f.PageControl1->ShowPage(f.TabSheet4);
  // At the window's designed size the tables fit the page's width.
  f.resize(1032 - 8, 776 - 34);
  QApplication::processEvents();
  QCOMPARE(f.StatsPage->horizontalScrollBar()->maximum(), 0);
  tables[1]->setFocus();
  QTest::keyClick(tables[1], Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = forms->prompts.clipboardText.split('\n');
  QCOMPARE(lines.at(0), QString("Sursa\tSuma patratelor\tGrade de libertate\tMedia "
                                "patratelor\tF\tp"));
  QVERIFY(lines.at(1).startsWith("Regresie\t1.8"));
  tables[0]->setFocus();
  QTest::keyClick(tables[0], Qt::Key_C, Qt::ControlModifier);
  QVERIFY(forms->prompts.clipboardText.contains("\t0.387298334620742\t"));
  // A new file empties the page.
  forms->Write("five.txt", kFivePoints);
  forms->Load("five.txt");
  QCOMPARE(f.StatsPage->Tables().size(), 0);
}

QTEST_MAIN(StatisticsTest)
#include "statistics_test.moc"
