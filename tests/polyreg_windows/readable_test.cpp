// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers read whole in polyreg's windows: the grids widen to the values of
// x as timestamps, far from zero and tiny, never below their designed
// widths, scroll sideways or take a larger window's room, and keep no
// selection of the values they showed before; the residual
// chart keeps the main chart's x range on x far from zero.
#include <QScrollBar>
#include <set>

#include "tests/polyreg_windows/forms.h"
#include "tests/support/screenfit.h"

namespace {

// 16 points of each kind, y a line with a small wobble.
QByteArray Points(const std::function<QString(int)>& x) {
  QByteArray text;
  for (int i = 0; i < 16; ++i)
    text += (x(i) + ' ' + QString::number(3 + 2 * i + 0.1 * (i % 3)) + "\r\n").toLatin1();
  return text;
}

void CheckNothingCut(const TextGrid& grid, const std::vector<int>& designed) {
  for (int column = 0; column < grid.ColumnCount(); ++column) {
    QVERIFY(grid.columnWidth(column) >= designed[column]);
    for (int row = 0; row < grid.RowCount(); ++row)
      QVERIFY2(!grid.IsCut(column, row), qPrintable(grid.Cell(column, row)));
  }
}

}  // namespace

class ReadableTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { forms = std::make_unique<Forms>(); }
  void cleanup() { forms.reset(); }
  void gridsShowEveryValueWhole_data();
  void gridsShowEveryValueWhole();
  void residualChartKeepsTheMainChartsXRange();

 private:
  std::unique_ptr<Forms> forms;
};

void ReadableTest::gridsShowEveryValueWhole_data() {
  QTest::addColumn<QByteArray>("points");
  QTest::addColumn<QString>("firstX");
  QTest::newRow("Unix timestamps")
      << Points([](int i) { return QString::number(1700000060LL + 60 * i); }) << "1700000060";
  QTest::newRow("x near 1e14") << Points([](int i) {
    return QString::number(100000000000000LL + 1000 * i);
  }) << "100000000000000";
  // The data files take no exponent: 1.1e-9 + 3.7e-11 i written out, and
  // shown as written.
  QTest::newRow("tiny x") << Points([](int i) {
    return "0.00000000" + QString::number(110000 + 3700 * i);
  }) << "0,00000000110000";
}

void ReadableTest::gridsShowEveryValueWhole() {
  QFETCH(QByteArray, points);
  QFETCH(QString, firstX);
  TForm1& f = forms->form1;
  forms->Write("p.txt", points);
  forms->Load("p.txt");
  QCOMPARE(f.StringGrid1->Cell(0, 1).replace('.', ','), firstX);
  CheckNothingCut(*f.StringGrid1, {69, 70});
  f.StringGrid1->selectAll();
  f.StringGrid2->selectAll();
  forms->Run("2");
  QVERIFY(forms->prompts.Errors().isEmpty());
  QVERIFY(f.StringGrid2->selectedRanges().isEmpty());
  CheckNothingCut(*f.StringGrid2, {53, 70, 69, 68, 71});
  // Columns wider than the grid scroll sideways.
  f.PageControl1->ShowPage(f.TabSheet1);
  QApplication::processEvents();
  TextGrid& grid = *f.StringGrid1;
  const int columns = grid.columnWidth(0) + grid.columnWidth(1);
  QCOMPARE(grid.horizontalScrollBar()->maximum() > 0, columns > grid.viewport()->width());
  // A larger window gives the grids room.
  const int narrow = grid.width();
  GrowBy(f, {300, 0});
  QVERIFY(grid.width() >= narrow + 150);
  // A new file brings the designed widths back with its values.
  forms->Write("small.txt", "1 2\r\n2 3\r\n");
  grid.selectAll();
  forms->Load("small.txt");
  QCOMPARE(grid.columnWidth(0), 69);
  // No selection left from the file before.
  QVERIFY(grid.selectedRanges().isEmpty());
}

// x = 1e14 + 1000 i: the result table's x carry too few digits to tell
// the points apart, the data do not.
void ReadableTest::residualChartKeepsTheMainChartsXRange() {
  forms->Write("p.txt",
               Points([](int i) { return QString::number(100000000000000LL + 1000 * i); }));
  forms->Load("p.txt");
  forms->Run("1");
  TForm2& r = forms->form2;
  const AxisRange main = r.Chart2->AxisX().Range();
  const AxisRange residuals = r.Chart3->AxisX().Range();
  QCOMPARE(residuals.low, main.low);
  QCOMPARE(residuals.high, main.high);
  QVERIFY(main.high - main.low < 20000);
  std::set<double> xs;
  for (const QPointF& p : r.Series4->Points()) xs.insert(p.x());
  QCOMPARE(xs.size(), size_t(16));
  // A zoom of the main chart takes the residual chart along.
  r.Chart2->ZoomInto(r.Chart2->chart()->plotArea().adjusted(10, 10, -40, -10));
  QCOMPARE(r.Chart3->AxisX().Range().low, r.Chart2->AxisX().Range().low);
  QVERIFY(r.Chart3->AxisX().Range().high < main.high);
}

QTEST_MAIN(ReadableTest)
#include "readable_test.moc"
