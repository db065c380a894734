// SPDX-License-Identifier: GPL-3.0-or-later
// Taking charts and tables out of polyreg: "Salvare grafic..." on both
// charts, Ctrl+C in both grids and the report box.
#include <QApplication>
#include <QClipboard>
#include <memory>

#include "tests/polyreg_windows/forms.h"
#include "tests/support/windowchecks.h"
#include "toolkit/controls/look.h"

namespace {

QString Saved(const QString& path) {
  return "Graficul a fost salvat in fisierul " + QDir::toNativeSeparators(path) + ".";
}

}  // namespace

class ExchangeTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup() { forms.reset(); }

  void saveButtonsBesideCopy();
  void saveChart_data();
  void saveChart();
  void saveRefusesUnknownExtensionAndSaysWhyItFailed();
  void dataGridCopiesSelectionWithHeader();
  void resultsGridCopiesSelectionWithHeader();
  void reportBoxCopiesItsText();

 private:
  std::unique_ptr<Forms> forms;
};

void ExchangeTest::init() {
  forms = std::make_unique<Forms>();
  forms->Write("five.txt", kFivePoints);
  forms->Load("five.txt");
}

void ExchangeTest::saveButtonsBesideCopy() {
  TForm1& f = forms->form1;
  TForm2& r = forms->form2;
  forms->Run("2");
  QCOMPARE(f.Button7->geometry(), QRect(296, 40, 129, 25));
  QCOMPARE(r.Button5->geometry(), QRect(304, 16, 105, 25));
  for (Button* button : {f.Button7, r.Button5}) {
    QCOMPARE(ShownText(button), QString("Salvare grafic..."));
    QVERIFY(PlacedClear(button));
    QVERIFY(button->fontMetrics().horizontalAdvance(ShownText(button)) < button->width() - 8);
  }
  QCOMPARE(f.Button7->parentWidget(), f.GroupBox1);
  QCOMPARE(r.Button5->cursor().shape(), Qt::PointingHandCursor);
}

void ExchangeTest::saveChart_data() {
  QTest::addColumn<bool>("results");
  QTest::addColumn<QString>("name");
  QTest::newRow("data chart as PNG") << false << "date.png";
  QTest::newRow("data chart as SVG") << false << "date.svg";
  QTest::newRow("results chart as PNG") << true << "rezultate.PNG";
  QTest::newRow("results chart as SVG") << true << "rezultate.svg";
}

void ExchangeTest::saveChart() {
  QFETCH(bool, results);
  QFETCH(QString, name);
  forms->Run("2");
  forms->prompts.Forget();
  ChartView* chart = results ? forms->form2.Chart2 : forms->form1.Chart1;
  Button* save = results ? forms->form2.Button5 : forms->form1.Button7;
  const QString path = forms->dir.filePath(name);
  forms->prompts.QueueSaveFile(path);
  save->click();
  QCOMPARE(forms->prompts.saveAsks, 1);
  QCOMPARE(forms->prompts.Messages(), QStringList{Saved(path)});
  if (name.endsWith(".svg")) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    QVERIFY(svg.startsWith("<?xml"));
    QVERIFY(svg.contains("<svg"));
    QVERIFY(svg.contains("<title>Grafic</title>"));
  } else {
    QImage picture;
    QVERIFY(picture.load(path, "PNG"));
    QCOMPARE(picture.size(), chart->size() * 2 * chart->devicePixelRatio());
    QCOMPARE(CornerColour(picture), QColor(Qt::white));
  }
  QCOMPARE(CornerColour(chart->Grab()), ButtonFaceColor());
  // The report files stay as the run wrote them.
  QVERIFY(Forms::ReadText(forms->dir.filePath("reg1_dat.dat")).size() > 100);
}

void ExchangeTest::saveRefusesUnknownExtensionAndSaysWhyItFailed() {
  forms->prompts.Forget();
  forms->prompts.QueueSaveFile(forms->dir.filePath("date.bmp"));
  forms->form1.Button7->click();
  QCOMPARE(forms->prompts.saveFilters, (QStringList{"Imagine PNG (*.png)", "Desen SVG (*.svg)"}));
  QCOMPARE(forms->prompts.Messages(),
           QStringList{"Graficul se poate salva doar ca imagine PNG sau desen SVG: alegeti un "
                       "nume de fisier terminat in .png sau .svg."});
  QVERIFY(!QFile::exists(forms->dir.filePath("date.bmp")));
  forms->prompts.QueueSaveCancel();
  forms->form1.Button7->click();
  QCOMPARE(forms->prompts.boxes.size(), size_t(1));
  const QString unwritable = forms->dir.filePath("none/date.png");
  forms->prompts.QueueSaveFile(unwritable);
  forms->ShownResults().Button5->click();
  QCOMPARE(forms->prompts.Errors().size(), 1);
  QVERIFY(forms->prompts.Errors().front().startsWith("Graficul nu a putut fi salvat in fisierul " +
                                                     QDir::toNativeSeparators(unwritable) + ": "));
}

void ExchangeTest::dataGridCopiesSelectionWithHeader() {
  TextGrid* grid = forms->form1.StringGrid1;
  QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(forms->prompts.clipboardText,
           QString("X\tY\n1\t2.1\n2\t3.9\n3\t9.2\n4\t15.8\n5\t25.1\n"));
  grid->setRangeSelected(QTableWidgetSelectionRange(1, 1, 2, 1), true);
  QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(forms->prompts.clipboardText, QString("Y\n3.9\n9.2\n"));
  QCOMPARE(forms->prompts.textCopies, 2);
  QVERIFY(forms->prompts.boxes.empty());
}

void ExchangeTest::resultsGridCopiesSelectionWithHeader() {
  forms->Run("2");
  TextGrid* grid = forms->form1.StringGrid2;
  QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = forms->prompts.clipboardText.split('\n');
  QCOMPARE(lines.size(), 7);  // header, five points, the end of the last line
  QCOMPARE(lines[0], QString("Nr. crt.\tX\tY\tYc\tAbaterea %"));
  QCOMPARE(lines[5], QString("5\t5\t25.1\t%1\t%2").arg(grid->Cell(3, 5), grid->Cell(4, 5)));
  QCOMPARE(lines[6], QString());
  grid->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 2), true);
  QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(forms->prompts.clipboardText, QString("Nr. crt.\tX\tY\n1\t1\t2.1\n2\t2\t3.9\n"));
}

void ExchangeTest::reportBoxCopiesItsText() {
  forms->Run("2");
  ReportBox* report = forms->form1.RichEdit2;
  report->setFocus();
  // Nothing selected: the whole report, line ends as in the box.
  QTest::keyClick(report, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(forms->prompts.clipboardText, report->toPlainText());
  QVERIFY(report->toPlainText().size() > 100);
  // A selection made by the keyboard alone: the first two lines.
  QTest::keyClick(report, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(report, Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(report, Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(report, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(forms->prompts.clipboardText, QString("\nGradul polinomului de regresie = 2\n"));
}

QTEST_MAIN(ExchangeTest)
#include "exchange_test.moc"
