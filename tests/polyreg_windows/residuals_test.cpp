// SPDX-License-Identifier: GPL-3.0-or-later
// The residual chart and the confidence band of polyreg's results window,
// on the real widgets: the residuals against the result table, the zero
// line, the band switched by its check box, everything cleared with the
// chart.
#include <QFile>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "polyreg/core/fitstatistics.h"
#include "tests/polyreg_windows/forms.h"

namespace {

double CellValue(const TextGrid& grid, int column, int row) {
  return grid.Cell(column, row).replace(',', '.').toDouble();
}

// (X, Y - Yc) of every grid row, in increasing x as a series keeps them.
QList<QPointF> GridResiduals(const TextGrid& grid) {
  QList<QPointF> points;
  for (int row = 1; row < grid.RowCount(); ++row) {
    points.append({CellValue(grid, 1, row), CellValue(grid, 2, row) - CellValue(grid, 3, row)});
  }
  std::stable_sort(points.begin(), points.end(),
                   [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
  return points;
}

// The largest computed y of the grid: the scale of a residual's rounding.
double LargestComputed(const TextGrid& grid) {
  double largest = 0;
  for (int row = 1; row < grid.RowCount(); ++row) {
    largest = std::max(largest, std::fabs(CellValue(grid, 3, row)));
  }
  return largest;
}

}  // namespace

class ResidualsTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { forms = std::make_unique<Forms>(); }
  void cleanup() { forms.reset(); }

  void newControlsBelowTheDesignedOnes();
  void residualsOfTheResultTable_data();
  void residualsOfTheResultTable();
  void bandSwitchedByTheCheckBox();
  void newFileClearsResidualsAndBand();
  void bandUndefinedWithoutDegreesOfFreedom();
  void zoomButtonsWorkOnBothCharts();
  void residualChartCopiedAndSaved();

 private:
  void LoadAndRun(const QString& name, const QByteArray& contents, const QString& degree) {
    forms->Write(name, contents);
    forms->Load(name);
    forms->Run(degree);
    QVERIFY(forms->prompts.boxes.empty());
  }
  std::unique_ptr<Forms> forms;
};

void ResidualsTest::newControlsBelowTheDesignedOnes() {
  TForm2& r = forms->ShownResults();
  QCOMPARE(r.CheckBox1->objectName(), QString("CheckBox1"));
  QCOMPARE(r.Chart3->objectName(), QString("Chart3"));
  QCOMPARE(ShownText(r.CheckBox1), QString("Banda de incredere 95 %"));
  QCOMPARE(r.CheckBox1->accessibleName(), QString("Banda de incredere 95 %"));
  QCOMPARE(r.Chart3->accessibleName(), QString("Reziduuri"));
  QCOMPARE(r.Chart3->chart()->title(), QString("Reziduuri"));
  QVERIFY(!r.CheckBox1->isChecked());
  // Under the close button, which keeps its place, and inside the surface.
  QVERIFY(r.CheckBox1->geometry().top() > r.Button1->geometry().bottom());
  QVERIFY(r.Chart3->geometry().top() > r.CheckBox1->geometry().bottom());
  QVERIFY(r.Chart3->height() < r.Chart2->height());
  const QWidget* surface = r.Chart3->parentWidget();
  for (QWidget* control : {static_cast<QWidget*>(r.CheckBox1), static_cast<QWidget*>(r.Chart3)}) {
    QVERIFY(surface->rect().contains(control->geometry()));
  }
}

void ResidualsTest::residualsOfTheResultTable_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<QString>("degree");
  QTest::newRow("five points") << "five.txt" << QByteArray(kFivePoints) << "2";
  for (const char* name : {"Norris.txt", "Pontius.txt"}) {
    QFile file(QString(NIST_DIR) + "/" + name);
    if (!file.open(QIODevice::ReadOnly)) QSKIP("No reference data");
    QTest::newRow(name) << name << file.readAll() << (QString(name) == "Norris.txt" ? "1" : "2");
  }
}

void ResidualsTest::residualsOfTheResultTable() {
  QFETCH(QString, name);
  QFETCH(QByteArray, contents);
  QFETCH(QString, degree);
  LoadAndRun(name, contents, degree);
  const TextGrid& grid = *forms->form1.StringGrid2;
  TForm2& r = forms->form2;
  const QList<QPointF> expected = GridResiduals(grid);
  const QList<QPointF> got = r.Series4->Points();
  QCOMPARE(got.size(), grid.RowCount() - 1);
  // The grid's cells carry the table's digits in the general format.
  const double tolerance = 1e-12 * LargestComputed(grid);
  for (int i = 0; i < got.size(); ++i) {
    QCOMPARE(got[i].x(), expected[i].x());
    QVERIFY2(
        std::fabs(got[i].y() - expected[i].y()) <= tolerance,
        qPrintable(QString("point %1: %2 against %3").arg(i).arg(got[i].y()).arg(expected[i].y())));
  }
  // Not all rounding: the fits leave residuals of both signs.
  QVERIFY(std::any_of(got.begin(), got.end(), [](const QPointF& p) { return p.y() > 0; }));
  QVERIFY(std::any_of(got.begin(), got.end(), [](const QPointF& p) { return p.y() < 0; }));
  // The zero line across the residuals' x range.
  const QList<QPointF> zero = r.Series5->Points();
  QCOMPARE(zero, QList<QPointF>({{expected.front().x(), 0}, {expected.back().x(), 0}}));
}

void ResidualsTest::bandSwitchedByTheCheckBox() {
  LoadAndRun("five.txt", kFivePoints, "2");
  TForm2& r = forms->form2;
  QCOMPARE(r.Series6->Count(), 0);
  QCOMPARE(r.Series7->Count(), 0);
  r.CheckBox1->click();
  QVERIFY(r.CheckBox1->isChecked());
  const PolyState& state = forms->state;
  const PolyFitStatistics fit = ComputePolyStatistics(state, 2);
  const QList<QPointF> lower = r.Series6->Points();
  const QList<QPointF> upper = r.Series7->Points();
  const QList<QPointF> curve = r.Series3->Points();
  QCOMPARE(lower.size(), curve.size());
  QCOMPARE(upper.size(), curve.size());
  for (int i = 0; i < curve.size(); ++i) {
    const long double x = state.CurveX[i + 1];
    const long double halfWidth = MeanConfidenceHalfWidth(fit, {1, x, x * x}).value();
    QVERIFY(halfWidth > 0);
    QCOMPARE(lower[i].x(), curve[i].x());
    QCOMPARE(lower[i].y(), static_cast<double>(state.CurveY[i + 1] - halfWidth));
    QCOMPARE(upper[i].y(), static_cast<double>(state.CurveY[i + 1] + halfWidth));
  }
  r.CheckBox1->click();
  QCOMPARE(r.Series6->Count(), 0);
  QCOMPARE(r.Series7->Count(), 0);
  // Ticked, the next run draws the band at once; the points and the curve
  // are as without it.
  r.CheckBox1->click();
  forms->Run("2");
  QCOMPARE(r.Series6->Points(), lower);
  QCOMPARE(r.Series3->Points(), curve);
  QCOMPARE(r.Series2->Count(), 5);
}

void ResidualsTest::newFileClearsResidualsAndBand() {
  LoadAndRun("five.txt", kFivePoints, "2");
  TForm2& r = forms->form2;
  r.CheckBox1->click();
  QCOMPARE(r.Series6->Count(), 100);
  forms->Load("five.txt");
  for (ChartSeries* series : {r.Series2, r.Series3, r.Series4, r.Series5, r.Series6, r.Series7}) {
    QCOMPARE(series->Count(), 0);
  }
  // The band of a cleared chart stays away when the box is ticked again.
  r.CheckBox1->click();
  r.CheckBox1->click();
  QCOMPARE(r.Series6->Count(), 0);
  QVERIFY(forms->prompts.boxes.empty());
}

void ResidualsTest::bandUndefinedWithoutDegreesOfFreedom() {
  // Three points and degree 2: an exact fit with no residual freedom.
  LoadAndRun("three.txt", "1 1\r\n2 4\r\n3 9\r\n", "2");
  TForm2& r = forms->form2;
  r.CheckBox1->click();
  QCOMPARE(r.Series6->Count(), 0);
  QCOMPARE(r.Series4->Count(), 3);
  QCOMPARE(r.Series5->Count(), 2);
  QVERIFY(forms->prompts.boxes.empty());
}

void ResidualsTest::zoomButtonsWorkOnBothCharts() {
  LoadAndRun("five.txt", kFivePoints, "2");
  TForm2& r = forms->form2;
  r.Button3->click();
  QVERIFY(r.Chart2->IsZooming() && r.Chart3->IsZooming());
  const QRectF plot = r.Chart3->chart()->plotArea();
  QTest::mousePress(r.Chart3->viewport(), Qt::LeftButton, {},
                    plot.topLeft().toPoint() + QPoint(5, 5));
  QTest::mouseMove(r.Chart3->viewport(), plot.center().toPoint());
  QTest::mouseRelease(r.Chart3->viewport(), Qt::LeftButton, {}, plot.center().toPoint());
  QVERIFY(r.Chart3->IsZoomed());
  r.Button4->click();
  QVERIFY(!r.Chart3->IsZoomed() && !r.Chart3->IsZooming() && !r.Chart2->IsZooming());
}

QTEST_MAIN(ResidualsTest)
// The residual chart's own buttons copy and save it as "COPY" and
// "Salvare grafic..." do the main chart.
void ResidualsTest::residualChartCopiedAndSaved() {
  TForm2& r = forms->form2;
  LoadAndRun("five.txt", kFivePoints, "2");
  QCOMPARE(ShownText(r.Button6), QString("Copiere"));
  QCOMPARE(ShownText(r.Button7), QString("Salvare..."));
  r.Button6->click();
  QCOMPARE(forms->prompts.clipboard.size(), r.Chart3->size() * r.Chart3->devicePixelRatio());
  QCOMPARE(forms->prompts.Messages(), QStringList{"Graficul a fost copiat in Clipboard."});
  forms->prompts.Forget();
  const QString path = forms->dir.filePath("reziduuri.png");
  forms->prompts.QueueSaveFile(path);
  r.Button7->click();
  QCOMPARE(forms->prompts.saveAsks, 1);
  QImage picture;
  QVERIFY(picture.load(path, "PNG"));
  QCOMPARE(picture.size(), r.Chart3->size() * 2 * r.Chart3->devicePixelRatio());
}

#include "residuals_test.moc"
