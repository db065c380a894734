// SPDX-License-Identifier: GPL-3.0-or-later
// The goodness of the fit under the two reports: its values after a
// computation, its place on the computation page, and its clearing by every
// reset that clears the reports.
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>

#include "tests/multireg_windows/windowfixture.h"
#include "tests/support/windowchecks.h"
#include "toolkit/controls/notebox.h"
#include "toolkit/controls/statspanel.h"

namespace {

// Output column 2 against input column 1: y = 0.5 + 0.6 x by hand, with
// residuals -0.1, 0.3, -0.3, 0.1 (sum 0.2 against a total of 2), s² = 0.1,
// Sxx = 5 and mean x 2.5.
const QByteArray kLine = "1 1\r\n2 2\r\n3 2\r\n4 3\r\n";

// F = 1.8 / 0.1 = 18 with 1 and 2 degrees of freedom: p = 1 - sqrt(18 / 20).
const QString kLineStatistics = QString::fromUtf8(
    "R² = 0.9   R² ajustat = 0.85   s = √(SSR/(n-p)) = "
    "0.316227766016838\n"
    "F = 18 (p = 0.0513167019494862)   Erorile standard, t, p si intervalele: pagina Statistica.");

NoteBox* Stats(const Window& w) {
  return w.Get<NoteBox>("StatsLine");
}

QString Shown(const Window& w) {
  return Stats(w)->toPlainText();
}

void Compute(Window& w, const QString& table, const QString& output, const QStringList& inputs) {
  w.Validate(table, output, inputs);
  w.Get<PageControl>("PageControl1")->ShowPage(w.Get("TabSheet2"));
  w.Click("Button3");
}

}  // namespace

class StatisticsTest : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  void computationShowsTheStatistics();
  void commaLocaleShowsCommas();
  void everyCoefficientOfTwentyInputs();
  void placedUnderTheReportsAsADisplay();
  void clearedByEveryResetOfTheReports();
  void fitErrorKeepsTheStatisticsWithTheReports();
  void nearCollinearInputsShowTheExactStatistics();
};

void StatisticsTest::computationShowsTheStatistics() {
  Window w;
  Compute(w, w.WriteFile("line.txt", kLine), "2", {"1"});
  QVERIFY(w.prompts.boxes.empty());
  QCOMPARE(Shown(w), kLineStatistics);
  // The same selection computed again shows the same.
  w.Click("Button3");
  QCOMPARE(Shown(w), kLineStatistics);
}

void StatisticsTest::commaLocaleShowsCommas() {
  QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
  Window w;
  Compute(w, w.WriteFile("line.txt", kLine), "2", {"1"});
  QCOMPARE(Shown(w), QString(kLineStatistics).replace("0.", "0,"));
}

// 21 coefficients: all in the page's table in order, every error defined;
// the line under the reports stays whole. Ctrl+C copies the table with its
// header as tab-separated text.
void StatisticsTest::everyCoefficientOfTwentyInputs() {
  Window w;
  QStringList inputs;
  for (int k = 1; k <= 20; ++k) inputs << QString::number(k);
  Compute(w, w.WriteTable("wide.txt", 30, 21), "21", inputs);
  QVERIFY(w.prompts.boxes.empty());
  auto* page = w.Get<StatsPanel>("StatsPage");
  QCOMPARE(page->Tables().size(), 3);
  TextGrid* coefficients = page->Tables().at(0);
  QCOMPARE(coefficients->RowCount(), 22);
  for (int j = 0; j <= 20; ++j) {
    QCOMPARE(coefficients->Cell(0, j + 1), QStringLiteral("a%1").arg(j));
    QVERIFY(coefficients->Cell(2, j + 1) != "-");
  }
  QCOMPARE(page->Tables().at(2)->RowCount(), 21);
  QCOMPARE(page->Tables().at(2)->Cell(0, 1), QString("x1 (parametrul 1)"));
  QApplication::processEvents();
  QCOMPARE(Stats(w)->verticalScrollBar()->maximum(), 0);
  w.Get<PageControl>("PageControl1")->ShowPage(w.Get("TabSheet3"));
  coefficients->setFocus();
  QTest::keyClick(coefficients, Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = w.prompts.clipboardText.split('\n', Qt::SkipEmptyParts);
  QCOMPARE(lines.size(), 22);
  QVERIFY(lines.at(0).startsWith("Coeficient\tEstimare\tEroare standard\tt\t"));
  QVERIFY(lines.at(21).startsWith("a20\t"));
  // The determinations are named as the data page names them.
  QVERIFY(page->widget()->findChild<QLabel*>()->text().startsWith("n = 30 determinari, p = 21 "));
  // A 20-input table fits the page's width at the window's designed size:
  // the page does not scroll sideways.
  w.form->resize(1032, 776);
  QApplication::processEvents();
  QCOMPARE(page->horizontalScrollBar()->maximum(), 0);
}

void StatisticsTest::placedUnderTheReportsAsADisplay() {
  Window w;
  w.Get<PageControl>("PageControl1")->ShowPage(w.Get("TabSheet2"));
  NoteBox* stats = Stats(w);
  auto* left = w.Get<ReportBox>("RichEdit1");
  auto* right = w.Get<ReportBox>("RichEdit2");
  QCOMPARE(stats->parentWidget(), w.Get("TabSheet2"));
  QVERIFY(PlacedClear(stats));
  QVERIFY(stats->y() > left->geometry().bottom() && stats->y() > right->geometry().bottom());
  QCOMPARE(stats->x(), left->x());
  QCOMPARE(stats->geometry().right(), right->geometry().right());
  // Each report box keeps the height it needs for its lines.
  QVERIFY(left->height() >= 369 && right->height() >= 369);
  QVERIFY(stats->isReadOnly());
  QVERIFY(stats->focusPolicy() & Qt::TabFocus);
  QCOMPARE(stats->accessibleName(), QString("Calitatea regresiei"));
  QCOMPARE(Shown(w), QString());
}

void StatisticsTest::clearedByEveryResetOfTheReports() {
  Window w;
  const QString line = w.WriteFile("line.txt", kLine);
  Compute(w, line, "2", {"1"});
  QCOMPARE(w.Get<StatsPanel>("StatsPage")->Tables().size(), 3);
  w.Empty(w.Editor(1));  // the selection reset
  QCOMPARE(Shown(w), QString());
  QCOMPARE(w.Get<StatsPanel>("StatsPage")->Tables().size(), 0);
  QVERIFY(w.Get<ReportBox>("RichEdit1")->toPlainText().isEmpty());

  w.Get<PageControl>("PageControl1")->ShowPage(w.Get("TabSheet1"));
  Compute(w, line, "2", {"1"});
  QCOMPARE(Shown(w), kLineStatistics);
  w.Empty(w.Box("Edit5"));  // the inputs reset
  QCOMPARE(Shown(w), QString());

  w.Get<PageControl>("PageControl1")->ShowPage(w.Get("TabSheet1"));
  Compute(w, line, "2", {"1"});
  w.Empty(w.Box("Edit4"));  // the output reset
  QCOMPARE(Shown(w), QString());

  w.Get<PageControl>("PageControl1")->ShowPage(w.Get("TabSheet1"));
  Compute(w, line, "2", {"1"});
  w.Choose(w.WriteFile("letter.txt", "1 2\r\nx 3\r\n"));  // the file reset
  QCOMPARE(w.Box("Edit1")->text(), QString());
  QCOMPARE(Shown(w), QString());
}

// Typing over the output runs no reset; an output with a zero then stops
// the fit in the table file, and everything shown stays together.
void StatisticsTest::fitErrorKeepsTheStatisticsWithTheReports() {
  Window w;
  Compute(w, w.WriteFile("t.txt", kProcessTable), "4", {"1", "2", "3"});
  QVERIFY(w.prompts.boxes.empty());
  const QString shown = Shown(w);
  QVERIFY(shown.startsWith(QString::fromUtf8("R² = 0.")));
  QVERIFY(QFile::remove("regdat1.dat") && QDir().mkdir("regdat1.dat"));
  w.Click("Button3");
  QCOMPARE(w.prompts.Errors(), QStringList{"File access denied.\nEste un director, nu un fisier."});
  QCOMPARE(Shown(w), shown);
}

// Column 3 is 2 × column 2 but for 1e-15 in one row, which the doubles
// drop: the validation passes, the report's own solution fails with the
// inputs named, and the exact statistics are shown all the same, saying
// that the report is missing and which inputs are nearly collinear.
void StatisticsTest::nearCollinearInputsShowTheExactStatistics() {
  Window w;
  QFile repro(QStringLiteral(REPRO_DIR "/near-collinear.txt"));
  QVERIFY(repro.open(QIODevice::ReadOnly));
  Compute(w, w.WriteFile("near.txt", repro.readAll()), "1", {"2", "3"});
  QCOMPARE(w.prompts.Errors(),
           QStringList{QString::fromUtf8(
               "Invalid floating point operation.\nx2 (parametrul 3) este aproape 2 · x1: "
               "rotunjite la double pentru raport, intrarile devin exact dependente si ecuatiile "
               "lui normale nu au solutie unica. Statisticile exacte raman valabile.")});
  QVERIFY(w.prompts.Messages().isEmpty());
  const QString warning =
      "Intrari aproape colineare (VIF > 10): x1 (parametrul 2), x2 (parametrul 3).";
  const QString shown = Shown(w);
  QVERIFY2(shown.startsWith(QString::fromUtf8("R² = 0.0909171180217")), qPrintable(shown));
  QVERIFY(shown.contains("Raportul nu a putut fi calculat sau scris"));
  QVERIFY(shown.endsWith(warning));
  auto* page = w.Get<StatsPanel>("StatsPage");
  QCOMPARE(page->Tables().size(), 3);
  TextGrid* factors = page->Tables().at(2);
  QCOMPARE(factors->Cell(0, 1), QString("x1 (parametrul 2)"));
  QCOMPARE(factors->Cell(0, 2), QString("x2 (parametrul 3)"));
  QVERIFY2(factors->Cell(1, 1).startsWith("1.20699E35"), qPrintable(factors->Cell(1, 1)));
  QStringList lines;
  for (const QLabel* label : page->findChildren<QLabel*>()) lines << label->text();
  QVERIFY2(lines.contains(warning), qPrintable(lines.join('\n')));
  QVERIFY(lines.filter("Raportul nu a putut fi calculat sau scris").size() == 1);
  QVERIFY(w.Get<ReportBox>("RichEdit1")->toPlainText().isEmpty());
  QVERIFY(!QFile::exists("regdat1.dat") && !QFile::exists("regdat2.dat"));
}

QTEST_MAIN(StatisticsTest)
#include "statistics_test.moc"
