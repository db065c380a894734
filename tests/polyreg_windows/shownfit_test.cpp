// SPDX-License-Identifier: GPL-3.0-or-later
// One fit on the screen: where the report's arithmetic chose a worse degree
// (hourly Unix timestamps, degree 2 asked, degree 1 reported), the curve,
// the residuals, the statistics and the prediction marks are the exact
// parabola's, the report's own curve is drawn thinner beside it with a
// legend, and a line under the report says so; the report box keeps the
// report. Where the report agrees with the exact fit nothing of this shows.
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <cmath>
#include <memory>

#include "tests/polyreg_windows/forms.h"
#include "tests/support/reprodata.h"
#include "toolkit/controls/gridtext.h"

namespace {

QStringList VisibleLegend(const ChartView& chart) {
  QStringList names;
  if (!chart.chart()->legend()->isVisible()) return names;
  for (QLegendMarker* marker : chart.chart()->legend()->markers()) {
    if (marker->isVisible()) names << marker->label();
  }
  return names;
}

QString PageText(const StatsPanel& page) {
  QString text;
  for (const QLabel* label : page.findChildren<QLabel*>()) text += label->text() + "\n";
  return text;
}

double LargestResidual(const ChartSeries& series) {
  double largest = 0;
  for (const QPointF& p : series.Points()) largest = std::max(largest, std::fabs(p.y()));
  return largest;
}

}  // namespace

class ShownFitTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { forms = std::make_unique<Forms>(); }
  void cleanup() { forms.reset(); }

  void timestampsShowTheExactParabola();
  void aCleanFitChangesNothing();

 private:
  std::unique_ptr<Forms> forms;
};

void ShownFitTest::timestampsShowTheExactParabola() {
  const std::optional<std::string> points = ReproFile("stamps-hourly.txt");
  if (!points) QSKIP("no repro data in " REPRO_DIR);
  forms->Write("stamps.txt", QByteArray::fromStdString(*points));
  forms->Load("stamps.txt");
  forms->Run("2");
  QVERIFY(forms->prompts.boxes.empty());
  TForm1& f = forms->form1;
  TForm2& r = forms->form2;
  // The results grid shows the data's own x and y, as the data grid does,
  // and the table's Yc.
  QCOMPARE(f.StringGrid2->Cell(1, 1), f.StringGrid1->Cell(0, 1));
  QCOMPARE(f.StringGrid2->Cell(1, 1), QString("1700000007"));
  QCOMPARE(f.StringGrid2->Cell(1, 2), QString("1700003607"));
  QCOMPARE(f.StringGrid2->Cell(2, 2), f.StringGrid1->Cell(1, 2));
  QCOMPARE(f.StringGrid2->Cell(3, 1), CellReal(forms->state.TabYc[1]));
  // The report as the program wrote it.
  QVERIFY(f.RichEdit2->toPlainText().contains("Gradul polinomului de regresie = 1"));
  const QString line = f.FitLine->toPlainText();
  QVERIFY2(line.startsWith("Gradul 2 descrie datele mult mai bine (SSR 2.65386 fata de 12152.3); "
                           "raportul a ales gradul 1 din cauza pierderii de precizie. Centrati si "
                           "scalati x. Fereastra arata polinomul exact de gradul 2 (curba exacta)"),
           qPrintable(line));
  // Both curves, the exact one thicker, named in the legend.
  QCOMPARE(r.Series3->Count(), 100);
  QCOMPARE(r.Series9->Count(), 100);
  QVERIFY(r.Series3->Series()->pen().widthF() > r.Series9->Series()->pen().widthF());
  QCOMPARE(VisibleLegend(*r.Chart2), QStringList({"curba exacta", "curba raportului"}));
  // The residuals of the exact parabola are within 1 of 0; the report's
  // line arches by more than 10.
  QCOMPARE(r.Series4->Count(), 30);
  QVERIFY(LargestResidual(*r.Series4) < 1);
  // The first and last curve samples are at the first and last point, on
  // the parabola: within a residual of the measured y.
  const QList<QPointF> curve = r.Series3->Points();
  QVERIFY(std::fabs(curve.front().y() - forms->state.YData[1]) < 1);
  QVERIFY(std::fabs(curve.back().y() - forms->state.YData[30]) < 1);
  // The statistics line and page describe degree 2: s = 0.3135138.
  QVERIFY2(f.StatsLine->toPlainText().contains("0,3135138") ||
               f.StatsLine->toPlainText().contains("0.3135138"),
           qPrintable(f.StatsLine->toPlainText()));
  QVERIFY(PageText(*f.StatsPage).contains("Fereastra arata polinomul exact de gradul 2"));
  // A prediction lies on the drawn curve.
  f.PageControl1->ShowPage(f.TabSheet5);
  f.TabSheet5->ValuesBox->setPlainText(QString::number(curve[50].x(), 'g', 17));
  QTest::keyClick(f.TabSheet5->ValuesBox, Qt::Key_Return, Qt::ControlModifier);
  f.TabSheet5->MarksBox->click();
  QCOMPARE(r.Series8->Count(), 1);
  QVERIFY(std::fabs(r.Series8->Points()[0].y() - curve[50].y()) < 1e-6);
}

void ShownFitTest::aCleanFitChangesNothing() {
  forms->Write("five.txt", kFivePoints);
  forms->Load("five.txt");
  forms->Run("2");
  QVERIFY(forms->prompts.boxes.empty());
  QCOMPARE(forms->form1.FitLine->toPlainText(), QString());
  QCOMPARE(forms->form2.Series9->Count(), 0);
  QCOMPARE(forms->form2.Series3->Series()->pen().widthF(), 1.0);
  QVERIFY(VisibleLegend(*forms->form2.Chart2).isEmpty());
}

QTEST_MAIN(ShownFitTest)
#include "shownfit_test.moc"
