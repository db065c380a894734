// The chart view: point order, axis scaling, zooming, colours and grab.
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <QtTest>

#include "chartview.h"

namespace {

QValueAxis* Axis(ChartView& view, Qt::Orientation orientation) {
  return qobject_cast<QValueAxis*>(view.chart()->axes(orientation).first());
}

bool Covers(ChartView& view, const QList<QPointF>& points) {
  QValueAxis* x = Axis(view, Qt::Horizontal);
  QValueAxis* y = Axis(view, Qt::Vertical);
  for (const QPointF& p : points) {
    if (p.x() < x->min() || p.x() > x->max() || p.y() < y->min() || p.y() > y->max()) return false;
  }
  return true;
}

}  // namespace

class ChartTest : public QObject {
  Q_OBJECT
 private slots:
  void pointsKeptInIncreasingX();
  void axesScaledToAllSeries();
  void undoZoomScalesToAllPointsAgain();
  void zoomingSwitchesRubberBand();
  void grabShowsPanelColour();
};

void ChartTest::pointsKeptInIncreasingX() {
  ChartView view;
  ChartSeries* line = view.AddLineSeries("Line");
  QCOMPARE(line->objectName(), QString("Line"));
  QCOMPARE(view.findChild<ChartSeries*>("Line"), line);
  for (QPointF p : {QPointF(3, 1), QPointF(1, 2), QPointF(2, 3), QPointF(1, 4), QPointF(5, 5)})
    line->AddXY(p.x(), p.y());
  QCOMPARE(line->Points(), (QList<QPointF>{{1, 2}, {1, 4}, {2, 3}, {3, 1}, {5, 5}}));
  line->Clear();
  QCOMPARE(line->Count(), 0);
}

void ChartTest::axesScaledToAllSeries() {
  ChartView view;
  ChartSeries* points = view.AddPointSeries("Points", 2);
  ChartSeries* line = view.AddLineSeries("Line");
  auto* scatter = qobject_cast<QScatterSeries*>(points->Series());
  QCOMPARE(scatter->markerSize(), 4.0);
  QCOMPARE(scatter->markerShape(), QScatterSeries::MarkerShapeRectangle);
  points->AddXY(1, 10);
  points->AddXY(2, 20);
  line->AddXY(-3, 5);
  line->AddXY(7, 40);
  QVERIFY(Covers(view, points->Points() + line->Points()));
  QVERIFY(Axis(view, Qt::Horizontal)->max() - Axis(view, Qt::Horizontal)->min() < 20);
  // One point, or points of one x: the axes still span a range around it.
  ChartView single;
  single.AddPointSeries("P", 4)->AddXY(2, 2);
  QVERIFY(Axis(single, Qt::Horizontal)->min() < 2 && Axis(single, Qt::Horizontal)->max() > 2);
  QVERIFY(Covers(single, {{2, 2}}));
}

void ChartTest::undoZoomScalesToAllPointsAgain() {
  ChartView view;
  view.resize(400, 300);
  view.show();
  ChartSeries* points = view.AddPointSeries("Points", 4);
  points->AddXY(0, 0);
  points->AddXY(100, 100);
  view.chart()->zoomIn(QRectF(view.chart()->plotArea().center(), QSizeF(20, 20)));
  QVERIFY(view.chart()->isZoomed());
  QVERIFY(!Covers(view, points->Points()));
  points->AddXY(200, 300);  // the zoomed view stays while zoomed
  QVERIFY(!Covers(view, {{200, 300}}));
  view.UndoZoom();
  QVERIFY(!view.chart()->isZoomed());
  QVERIFY(Covers(view, points->Points()));
  view.UndoZoom();  // without a zoom: unchanged
  QVERIFY(Covers(view, points->Points()));
}

void ChartTest::zoomingSwitchesRubberBand() {
  ChartView view;
  QVERIFY(!view.IsZooming());
  view.SetZooming(true);
  QCOMPARE(view.rubberBand(), QChartView::RectangleRubberBand);
  view.SetZooming(false);
  QCOMPARE(view.rubberBand(), QChartView::NoRubberBand);
}

void ChartTest::grabShowsPanelColour() {
  ChartView view;
  view.resize(300, 200);
  view.show();
  view.SetPanelColor(Qt::white);
  view.SetPlotAreaColor(Qt::white);
  QImage white = view.Grab();
  QCOMPARE(white.size(), view.size() * view.devicePixelRatio());
  QCOMPARE(white.pixelColor(2, 2), QColor(Qt::white));
  QCOMPARE(white.pixelColor(white.width() / 2, white.height() / 2), QColor(Qt::white));
  const QColor face(212, 208, 200);
  view.SetPanelColor(face);
  view.SetPlotAreaColor(face);
  QImage grey = view.Grab();
  QCOMPARE(grey.pixelColor(2, 2), face);
  QCOMPARE(grey.pixelColor(grey.width() / 2, grey.height() / 2), face);
}

QTEST_MAIN(ChartTest)
#include "chart_test.moc"
