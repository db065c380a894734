// SPDX-License-Identifier: GPL-3.0-or-later
// The chart view: point order, axis scaling over every range a double
// holds, ticks and labels at every zoom, zooming by mouse, colours, grab.
#include <QCategoryAxis>
#include <QScatterSeries>
#include <QtTest>
#include <cfloat>
#include <functional>
#include <set>

#include "toolkit/chart/chartview.h"

namespace {

// Every tick label different, and between 3 and 12 ticks: enough to read
// the axis, far from what lays an axis out slowly, even on a chart smaller
// than the windows' (long labels of a horizontal axis are turned upright
// rather than shown two).
bool TicksReadable(const ChartAxis& axis, QString& why) {
  const std::size_t fewest = 3;
  const std::vector<AxisTick>& ticks = axis.Ticks();
  std::set<std::string> labels;
  // The set folds equal labels into one, so its size matches the number of ticks just when all
  // labels differ.
  for (const AxisTick& tick : ticks) labels.insert(tick.label);
  const int shown = axis.Axis()->count();
  // The text is filled in whether or not the check passes, so a failure shows which of the counts
  // was off.
  why = QString("%1 ticks, %2 labels, %3 on the axis, first \"%4\"")
            .arg(ticks.size())
            .arg(labels.size())
            .arg(shown)
            .arg(ticks.empty() ? QString() : QString::fromStdString(ticks.front().label));
  return ticks.size() >= fewest && ticks.size() <= 12 && labels.size() == ticks.size() &&
         shown == static_cast<int>(ticks.size());
}

bool Inside(const ChartAxis& axis, long double value) {
  return value >= axis.Range().low && value <= axis.Range().high;
}

// Both axes have to hold every point, their ends included. An empty list is covered by any range,
// so for a chart without points this check says nothing and the ticks alone are judged.
bool Covers(ChartView& view, const QList<QPointF>& points) {
  for (const QPointF& p : points) {
    if (!Inside(view.AxisX(), p.x()) || !Inside(view.AxisY(), p.y())) return false;
  }
  return true;
}

// A macro and not a function, because QVERIFY2 returns from the function it stands in: this way a
// failure ends the test slot itself. The loop that runs once makes it a single statement and keeps
// each "why" local, so it can be used several times in a row.
#define QVERIFY_TICKS(axis)                              \
  do {                                                   \
    QString why;                                         \
    QVERIFY2(TicksReadable(axis, why), qPrintable(why)); \
  } while (false)

QList<QPointF> Points(int count, const std::function<QPointF(int)>& point) {
  QList<QPointF> points;
  for (int i = 0; i < count; ++i) points << point(i);
  return points;
}

}  // namespace

class ChartTest : public QObject {
  Q_OBJECT
 private slots:
  void pointsKeptInIncreasingX();
  void axesScaledToAllSeries();
  void newPointsUndoTheZoom();
  void ticksAtEveryZoom_data();
  void ticksAtEveryZoom();
  void labelsTellCloseValuesApart();
  void draggedRectangleZooms();
  void rightButtonDoesNothing();
  void middleButtonAndArrowsPan();
  void zoomOutEndsZooming();
  void grabShowsPanelColour();
};

void ChartTest::pointsKeptInIncreasingX() {
  ChartView view;
  ChartSeries* line = view.AddLineSeries("Line");
  QCOMPARE(line->objectName(), QString("Line"));
  QCOMPARE(view.findChild<ChartSeries*>("Line"), line);
  line->SetPoints({{3, 1}, {1, 2}, {2, 3}, {1, 4}, {5, 5}});
  // The two points at x = 1 keep the order they were given in, (1, 2) before (1, 4).
  QCOMPARE(line->Points(), (QList<QPointF>{{1, 2}, {1, 4}, {2, 3}, {3, 1}, {5, 5}}));
  // The Qt series, which is what gets drawn, has to follow the wrapper's own list, here and after
  // Clear.
  QCOMPARE(line->Series()->points(), line->Points());
  line->Clear();
  QCOMPARE(line->Count(), 0);
  QCOMPARE(line->Series()->count(), 0);
}

void ChartTest::axesScaledToAllSeries() {
  ChartView view;
  ChartSeries* points = view.AddPointSeries("Points", 2);
  ChartSeries* line = view.AddLineSeries("Line");
  auto* scatter = qobject_cast<QScatterSeries*>(points->Series());
  QCOMPARE(scatter->markerSize(), 4.0);
  QCOMPARE(scatter->markerShape(), QScatterSeries::MarkerShapeRectangle);
  points->SetPoints({{1, 10}, {2, 20}});
  line->SetPoints({{-3, 5}, {7, 40}});
  // The line, added second, reaches beyond the points on every side, x from -3 to 7 and y from 5
  // to 40, so axes scaled to the first series alone would fail.
  QVERIFY(Covers(view, points->Points() + line->Points()));
  // The data is 10 wide, so the margins together may not take as much room as the data.
  QVERIFY(view.AxisX().Range().high - view.AxisX().Range().low < 20);
  // One point: the axes still span a range around it.
  ChartView single;
  // A single point has no width of its own, so the axes must widen the range themselves, here by
  // at least 0.1 either side.
  single.AddPointSeries("P", 4)->SetPoints({{2, 2}});
  QVERIFY(Inside(single.AxisX(), 1.9L) && Inside(single.AxisX(), 2.1L));
  QVERIFY_TICKS(single.AxisX());
  QVERIFY_TICKS(single.AxisY());
  // Values that are all zero: a unit either side, not a sliver around zero.
  ChartView zero;
  zero.AddPointSeries("P", 4)->SetPoints({{1, 0}, {2, 0}});
  QVERIFY(Inside(zero.AxisY(), -0.5L) && Inside(zero.AxisY(), 0.5L));
  QVERIFY_TICKS(zero.AxisY());
}

void ChartTest::newPointsUndoTheZoom() {
  ChartView view;
  view.resize(400, 300);
  view.show();
  QVERIFY(QTest::qWaitForWindowExposed(&view));
  ChartSeries* points = view.AddPointSeries("Points", 4);
  points->SetPoints({{0, 0}, {100, 100}});
  view.SetZooming(true);
  // The 20 pixel square at the centre leaves out both corners of the data, so neither point is in
  // view after the zoom.
  view.ZoomInto(QRectF(view.chart()->plotArea().center(), QSizeF(20, 20)));
  QVERIFY(view.IsZoomed());
  QVERIFY(!Covers(view, points->Points()));
  points->SetPoints({{0, 0}, {100, 100}, {200, 300}});
  QVERIFY(!view.IsZoomed());
  // New points undo the zoom but leave zooming switched on, so the user can drag again at once.
  QVERIFY(view.IsZooming());
  QVERIFY(Covers(view, points->Points()));
  view.UndoZoom();  // without a zoom: unchanged
  QVERIFY(Covers(view, points->Points()));
}

// Ranges from one point to the whole of the doubles, each zoomed wide,
// then into a few pixels again and again down to the deepest zoom, then
// back: both axes readable after every step, and every point in view
// again at the end. A hang here is caught by the test's time limit.
void ChartTest::ticksAtEveryZoom_data() {
  QTest::addColumn<QList<QPointF>>("points");
  auto add = [](const char* name, const QList<QPointF>& points) { QTest::newRow(name) << points; };
  add("no points", {});
  add("one point", {{2.5, -7}});
  add("one point at zero", {{0, 0}});
  add("all equal", Points(10, [](int) { return QPointF(3, 3); }));
  add("ordinary",
      Points(40, [](int i) { return QPointF(0.5 + i * 0.23, i == 0 ? 0.00088 : i * 4 - 60); }));
  add("x to 100000", Points(20, [](int i) { return QPointF(i * 100000.0 / 19, i * i); }));
  add("tiny", Points(10, [](int i) { return QPointF(1e-300 * (i + 1), -1e-300 * i); }));
  add("huge", Points(10, [](int i) { return QPointF(1e300 * (i + 1), -1e300 * i); }));
  add("1e-300 to 1e300", {{1e-300, 1e300}, {1e300, 1e-300}});
  add("whole double range", {{-DBL_MAX, DBL_MAX}, {DBL_MAX, -DBL_MAX}, {0, 0}});
  add("smallest doubles", {{DBL_TRUE_MIN, 0}, {2 * DBL_TRUE_MIN, DBL_TRUE_MIN}});
  add("timestamps", Points(30, [](int i) { return QPointF(1700000000.0 + 60 * i, i % 7); }));
  add("large offset, tiny span",
      Points(40, [](int i) { return QPointF(123456789012345.67 + 0.001 * i, 1 + 1e-9 * i); }));
  add("negative", Points(10, [](int i) { return QPointF(-1e6 - i, -0.001 * i * i); }));
}

void ChartTest::ticksAtEveryZoom() {
  QFETCH(QList<QPointF>, points);
  ChartView view;
  view.resize(401, 313);
  view.show();
  QVERIFY(QTest::qWaitForWindowExposed(&view));
  ChartSeries* series = view.AddPointSeries("P", 4);
  series->SetPoints(points);
  QCoreApplication::processEvents();
  QVERIFY(Covers(view, points));
  QVERIFY_TICKS(view.AxisX());
  QVERIFY_TICKS(view.AxisY());
  const QRectF plot = view.chart()->plotArea();
  // Cuts a fifth off the left and the top and a tenth off the bottom, which keeps 80% of the width
  // and 70% of the height.
  view.ZoomInto(plot.adjusted(plot.width() / 5, plot.height() / 5, 0, -plot.height() / 10));
  QCoreApplication::processEvents();
  QVERIFY_TICKS(view.AxisX());
  QVERIFY_TICKS(view.AxisY());
  // On a plot 300 pixels wide, each round would narrow the range a hundredfold, and forty rounds
  // would make that 1e80, far more digits than a double holds. The view has to stop at some depth
  // and keep its ticks readable there. The plot area is asked for anew each round, as longer
  // labels can move it.
  for (int i = 0; i < 40; ++i) {
    view.ZoomInto(QRectF(view.chart()->plotArea().center(), QSizeF(3, 3)));
    QVERIFY_TICKS(view.AxisX());
    QVERIFY_TICKS(view.AxisY());
  }
  QCoreApplication::processEvents();
  // Resizing while zoomed in deep lays the axes out again with less room for the long labels.
  view.resize(300, 220);
  QCoreApplication::processEvents();
  QVERIFY_TICKS(view.AxisX());
  QVERIFY_TICKS(view.AxisY());
  QVERIFY(!view.Grab().isNull());
  // One call takes back all 41 zooms, not just the last.
  view.UndoZoom();
  QVERIFY(Covers(view, points));
  QVERIFY_TICKS(view.AxisX());
  QVERIFY_TICKS(view.AxisY());
}

// Values 1e-9 apart near 1 are labelled with the digits that tell them
// apart, not all "1".
void ChartTest::labelsTellCloseValuesApart() {
  ChartView view;
  view.resize(401, 313);
  ChartSeries* series = view.AddPointSeries("P", 4);
  series->SetPoints(Points(10, [](int i) { return QPointF(i, 1 + 1e-9 * i); }));
  std::vector<std::string> labels;
  for (const AxisTick& tick : view.AxisY().Ticks()) labels.push_back(tick.label);
  QVERIFY(labels.size() >= 4);
  // Steps of about 1e-9 first show in the ninth decimal, so the label is one digit, the point and
  // nine decimals: 11 characters. The check of the size above has to come first, since it makes
  // sure that there is a second label.
  QCOMPARE(QString::fromStdString(labels[1]).size(), 11);  // "1.00000000d"
  QVERIFY_TICKS(view.AxisY());
}

// A rectangle dragged with the left button zooms into it; a click does
// not zoom; without zooming switched on, a drag does nothing.
void ChartTest::draggedRectangleZooms() {
  ChartView view;
  view.resize(400, 300);
  view.show();
  QVERIFY(QTest::qWaitForWindowExposed(&view));
  view.AddPointSeries("P", 4)->SetPoints({{0, 0}, {100, 100}});
  QCoreApplication::processEvents();
  // These chart positions are handed to the mouse events as viewport positions, which holds as
  // long as the view is neither scrolled nor scaled.
  const QRect plot = view.chart()->plotArea().toRect();
  auto drag = [&](QPoint from, QPoint to) {
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(view.viewport(), to);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, to);
  };
  drag(plot.center(), plot.center() + QPoint(40, 40));
  QVERIFY(!view.IsZoomed());
  view.SetZooming(true);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, plot.center());
  QVERIFY(!view.IsZoomed());
  // Pixels count downwards while y grows upwards, so the top left quarter is x from about 0 to 50
  // and y from about 50 to 100. The drag starts one pixel inside the plot's corner.
  drag(plot.topLeft() + QPoint(1, 1), plot.center());
  QVERIFY(view.IsZoomed());
  QVERIFY(view.AxisX().Range().high < 60 && view.AxisX().Range().low < 10);
  QVERIFY(view.AxisY().Range().low > 40 && view.AxisY().Range().high > 90);
}

// QChartView by itself zooms out on a right click while its rubber band is on, so the test
// switches zooming on and zooms in first; otherwise there would be nothing to lose.
void ChartTest::rightButtonDoesNothing() {
  ChartView view;
  view.resize(400, 300);
  view.show();
  QVERIFY(QTest::qWaitForWindowExposed(&view));
  view.AddPointSeries("P", 4)->SetPoints({{0, 0}, {100, 100}});
  view.SetZooming(true);
  view.ZoomInto(QRectF(view.chart()->plotArea().center(), QSizeF(40, 40)));
  // The ranges are copied before the clicks, to compare with afterwards.
  const AxisRange x = view.AxisX().Range();
  const AxisRange y = view.AxisY().Range();
  for (int i = 0; i < 12; ++i) {
    QTest::mouseClick(view.viewport(), Qt::RightButton, {},
                      view.chart()->plotArea().center().toPoint());
    // The menu event is sent by hand after the click, so that both ways a right button can reach
    // the view are tried.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, view.rect().center(),
                           view.mapToGlobal(view.rect().center()));
    QApplication::sendEvent(view.viewport(), &menu);
  }
  QCOMPARE(view.AxisX().Range().low, x.low);
  QCOMPARE(view.AxisX().Range().high, x.high);
  QCOMPARE(view.AxisY().Range().low, y.low);
  QCOMPARE(view.AxisY().Range().high, y.high);
  QVERIFY(view.IsZoomed());
}

// The middle button drags the view across the points, the arrow keys move
// it a tenth at a time once a click gave the chart the focus (Tab never
// does), and Home shows all points again.
void ChartTest::middleButtonAndArrowsPan() {
  ChartView view;
  view.resize(400, 300);
  view.show();
  QVERIFY(QTest::qWaitForWindowExposed(&view));
  view.AddPointSeries("P", 4)->SetPoints({{0, 0}, {100, 100}});
  QCoreApplication::processEvents();
  QCOMPARE(view.focusPolicy(), Qt::ClickFocus);
  const AxisRange x = view.AxisX().Range();
  const AxisRange y = view.AxisY().Range();
  const QPoint centre = view.chart()->plotArea().center().toPoint();
  QTest::mousePress(view.viewport(), Qt::MiddleButton, {}, centre);
  QTest::mouseMove(view.viewport(), centre + QPoint(40, 0));
  QTest::mouseRelease(view.viewport(), Qt::MiddleButton, {}, centre + QPoint(40, 0));
  // Dragged right: what lay left of the view comes into it.
  QVERIFY(view.IsZoomed());
  QVERIFY(view.AxisX().Range().low < x.low && view.AxisX().Range().high < x.high);
  const AxisRange dragged = view.AxisX().Range();
  QTest::keyClick(&view, Qt::Key_Right);
  QVERIFY(view.AxisX().Range().low > dragged.low);
  QTest::keyClick(&view, Qt::Key_Up);
  QVERIFY(view.AxisY().Range().low > y.low && view.AxisY().Range().high > y.high);
  QTest::keyClick(&view, Qt::Key_Home);
  QVERIFY(!view.IsZoomed());
  QVERIFY(Covers(view, {{0, 0}, {100, 100}}));
}

void ChartTest::zoomOutEndsZooming() {
  ChartView view;
  view.resize(400, 300);
  view.AddPointSeries("P", 4)->SetPoints({{0, 0}, {100, 100}});
  QVERIFY(!view.IsZooming());
  view.SetZooming(true);
  QVERIFY(view.IsZooming());
  view.ZoomInto(QRectF(view.chart()->plotArea().center(), QSizeF(40, 40)));
  // ZoomOut ends the mode as well as the zoom, unlike new points, which leave zooming on.
  view.ZoomOut();
  QVERIFY(!view.IsZooming());
  QVERIFY(!view.IsZoomed());
  QVERIFY(Covers(view, {{0, 0}, {100, 100}}));
}

void ChartTest::grabShowsPanelColour() {
  ChartView view;
  view.resize(300, 200);
  view.show();
  view.SetPanelColor(Qt::white);
  view.SetPlotAreaColor(Qt::white);
  QImage white = view.Grab();
  // The picture is in device pixels: at a scale of 2, the 300 by 200 view gives 600 by 400.
  QCOMPARE(white.size(), view.size() * view.devicePixelRatio());
  // The pixel near the corner lies in the margin and shows the panel's colour; the one in the
  // middle lies in the plot area, which has a colour of its own.
  QCOMPARE(white.pixelColor(2, 2), QColor(Qt::white));
  QCOMPARE(white.pixelColor(white.width() / 2, white.height() / 2), QColor(Qt::white));
  // The same view is grabbed again in a second colour, so a picture that is white whatever was
  // set, or kept from the first grab, fails.
  const QColor face(212, 208, 200);
  view.SetPanelColor(face);
  view.SetPlotAreaColor(face);
  QImage grey = view.Grab();
  QCOMPARE(grey.pixelColor(2, 2), face);
  QCOMPARE(grey.pixelColor(grey.width() / 2, grey.height() / 2), face);
}

QTEST_MAIN(ChartTest)
#include "chart_test.moc"
