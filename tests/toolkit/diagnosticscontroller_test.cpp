// SPDX-License-Identifier: GPL-3.0-or-later
// The diagnostics page's behaviour on the real widgets, for a fit of six
// points with one far off the line: the page comes last among the pages
// with its text before a run, a fit's diagnostics come under the lines the
// program gives, with four charts or five, each chart is copied and saved
// with the programs' texts, and the table copies as tab-separated text
// with its header. Each program's window test checks its own fit on the
// same page.
#include "toolkit/pages/diagnosticscontroller.h"

#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "tests/support/fakeprompts.h"
#include "windowtexts/windowtexts.h"

namespace {

constexpr const char* kEmptyText = "Diagnosticele apar aici dupa regresie.";

// Point 4 lies far off the line of the others.
FitGoodness OutlierFit() {
  LeastSquaresDesign d;
  d.rows = 6;
  d.cols = 2;
  d.x = {1, 1, 1, 2, 1, 3, 1, 4, 1, 5, 1, 6};
  d.y = {1.1L, 1.9L, 3.05L, 6.2L, 5.1L, 5.95L};
  d.b.assign(2, 0);
  return EvaluateFit(d);
}

QString FirstLines(const DiagnosticsPage& page) {
  const QList<QLabel*> labels = page.widget()->findChildren<QLabel*>();
  if (labels.isEmpty()) return QString();
  return labels.front()->toolTip().isEmpty() ? labels.front()->text() : labels.front()->toolTip();
}

}  // namespace

class DiagnosticsControllerTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();

  void pageComesLastWithItsText();
  void chartsOfTheProgram_data();
  void chartsOfTheProgram();
  void chartCopiedWithItsMessage();
  void chartSavedWhereTheUserSays();
  void tableCopiedWithItsHeader();

 private:
  DiagnosticsController& Make(bool observedChart);

  std::unique_ptr<FakePrompts> prompts;
  std::unique_ptr<PageControl> pages;
  DiagnosticsController* controller = nullptr;
};

void DiagnosticsControllerTest::init() {
  prompts = std::make_unique<FakePrompts>();
  pages = std::make_unique<PageControl>();
  pages->addTab(new QWidget, "Alta");
}

void DiagnosticsControllerTest::cleanup() {
  pages.reset();
  prompts.reset();
}

DiagnosticsController& DiagnosticsControllerTest::Make(bool observedChart) {
  controller = new DiagnosticsController(*pages, *prompts, {{600, 400}, kEmptyText, observedChart},
                                         kDiagnosticsTexts);
  return *controller;
}

void DiagnosticsControllerTest::pageComesLastWithItsText() {
  DiagnosticsController& c = Make(false);
  QCOMPARE(pages->count(), 2);
  QCOMPARE(pages->tabText(1), QString("Diagnostice"));
  QCOMPARE(pages->widget(1), c.Sheet());
  QCOMPARE(c.Page()->parentWidget(), c.Sheet());
  QCOMPARE(c.Page()->objectName(), QString("DiagPage"));
  QCOMPARE(c.Page()->geometry(), QRect(8, 8, 600, 400));
  QCOMPARE(c.Page()->accessibleName(), QString("Diagnosticele regresiei"));
  QCOMPARE(FirstLines(*c.Page()), QString(kEmptyText));
  QVERIFY(c.Page()->Charts().isEmpty());
}

void DiagnosticsControllerTest::chartsOfTheProgram_data() {
  QTest::addColumn<bool>("observedChart");
  QTest::addColumn<int>("charts");
  QTest::newRow("the four") << false << 4;
  QTest::newRow("and observed against fitted") << true << 5;
}

// The lines given first, then the tests of the residuals; the outlier
// marked in the table.
void DiagnosticsControllerTest::chartsOfTheProgram() {
  QFETCH(bool, observedChart);
  QFETCH(int, charts);
  DiagnosticsController& c = Make(observedChart);
  c.Show(OutlierFit(), {"Gradul raportat: 1"});
  QCOMPARE(c.Page()->Charts().size(), charts);
  QCOMPARE(c.Page()->SaveButtons().size(), charts);
  const QString lines = FirstLines(*c.Page());
  QVERIFY2(lines.startsWith("Gradul raportat: 1\nDurbin-Watson"), qPrintable(lines));
  QCOMPARE(c.Page()->Table()->RowCount(), 7);
  QCOMPARE(c.Page()->Table()->Cell(1, 4), QString("A"));
  c.Show(OutlierFit());
  QVERIFY(FirstLines(*c.Page()).startsWith("Durbin-Watson"));
  c.Page()->Clear();
  QCOMPARE(FirstLines(*c.Page()), QString(kEmptyText));
}

void DiagnosticsControllerTest::chartCopiedWithItsMessage() {
  DiagnosticsController& c = Make(false);
  c.Show(OutlierFit());
  c.Page()->CopyButtons()[1]->click();
  QCOMPARE(prompts->copies, 1);
  QVERIFY(!prompts->clipboard.isNull());
  QCOMPARE(prompts->Messages(), QStringList{"Graficul a fost copiat in Clipboard."});
}

void DiagnosticsControllerTest::chartSavedWhereTheUserSays() {
  DiagnosticsController& c = Make(true);
  c.Show(OutlierFit());
  QTemporaryDir dir;
  const QString path = dir.filePath("observed.svg");
  prompts->QueueSaveFile(path);
  c.Page()->SaveButtons().back()->click();
  QCOMPARE(prompts->saveFilters, (QStringList{"Imagine PNG (*.png)", "Desen SVG (*.svg)"}));
  QVERIFY(QFileInfo(path).size() > 0);
  QCOMPARE(prompts->Messages(), QStringList{"Graficul a fost salvat in fisierul " + path + "."});
  prompts->QueueSaveFile(dir.filePath("observed.gif"));
  c.Page()->SaveButtons().back()->click();
  QVERIFY(prompts->Messages().last().startsWith("Graficul se poate salva doar ca imagine PNG"));
}

void DiagnosticsControllerTest::tableCopiedWithItsHeader() {
  DiagnosticsController& c = Make(false);
  c.Show(OutlierFit());
  c.Page()->Table()->setFocus();
  QTest::keyClick(c.Page()->Table(), Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = prompts->clipboardText.split('\n');
  QVERIFY(lines.front().startsWith("Nr.\tMarcaj\tMasurat\tCalculat\tReziduu\t"));
  QCOMPARE(lines.size(), 8);
}

QTEST_MAIN(DiagnosticsControllerTest)
#include "diagnosticscontroller_test.moc"
