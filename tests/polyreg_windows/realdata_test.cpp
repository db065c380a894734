// SPDX-License-Identifier: GPL-3.0-or-later
// Both charts of polyreg on real measurement data and on files of extreme
// ranges: loading, every degree, zooms wide and tiny, zoom out, resizing
// and copying. Every step must finish at once (a watchdog ends a case that
// hangs) and leave both axes of both charts with readable ticks.
#include <QCategoryAxis>
#include <QDirIterator>
#include <QSignalSpy>
#include <QXYSeries>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>

#include "polyreg/core/curve.h"
#include "shared/base/runerrors.h"
#include "tests/polyreg_windows/forms.h"
#include "tests/support/chartlabels.h"
#include "tests/support/watchdog.h"

namespace {

// A case takes a few seconds, several times that under the sanitizers on a
// loaded machine (over 20 s for Norris at a load of 44 on 15 cores); only a
// layout that never settles comes near this.
constexpr auto kCaseLimit = std::chrono::seconds(150);

// A plain decimal of the value, the only form a data file may hold, with
// at most 17 significant digits and within the 64 characters of a number.
QByteArray Plain(long double value) {
  const int magnitude = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value))));
  const int decimals = std::max(0, std::min(17 - magnitude, 61 - std::max(magnitude, 0)));
  char text[100];
  std::snprintf(text, sizeof text, "%.*Lf", decimals, value);
  return text;
}

QByteArray PointFile(int count, const std::function<std::pair<long double, long double>(int)>& at) {
  QByteArray text;
  for (int i = 0; i < count; ++i) {
    const auto [x, y] = at(i);
    text += Plain(x) + " " + Plain(y) + "\r\n";
  }
  return text;
}

// Between 3 and 12 ticks, all labels different: enough to read the axis,
// far from what lays an axis out slowly; long labels of a horizontal axis
// are turned upright rather than shown two. (Three long labels are what
// the main chart's height leaves under its legend at the deepest zoom.)
QString TickFault(const ChartAxis& axis) {
  const std::vector<AxisTick>& ticks = axis.Ticks();
  std::set<std::string> labels;
  for (const AxisTick& tick : ticks) labels.insert(tick.label);
  const std::size_t fewest = 3;
  if (ticks.size() >= fewest && ticks.size() <= 12 && labels.size() == ticks.size()) return {};
  return QString("%1 ticks, %2 different labels").arg(ticks.size()).arg(labels.size());
}

QString ChartFault(const ChartView& chart) {
  const QString x = TickFault(chart.AxisX());
  const QString y = TickFault(chart.AxisY());
  // A chart never shown has no labels laid out.
  const QString drawn = chart.isVisible() ? LabelsFault(chart) : QString();
  if (!drawn.isEmpty()) return chart.objectName() + ": " + drawn;
  if (x.isEmpty() && y.isEmpty()) return {};
  return chart.objectName() + ": x " + (x.isEmpty() ? "fine" : x) + ", y " +
         (y.isEmpty() ? "fine" : y);
}

// The labels as drawn once the chart has been laid out, as it is before
// the user sees it.
#define QVERIFY_CHART(chart, step)                                       \
  do {                                                                   \
    QCoreApplication::processEvents();                                   \
    const QString fault = ChartFault(chart);                             \
    QVERIFY2(fault.isEmpty(), qPrintable(QString(step) + ": " + fault)); \
  } while (false)

// A wide rectangle, then one of a few pixels again and again down to the
// deepest zoom, then "Zoom out"; the ticks are checked after every step.
void ZoomAround(ChartView& chart) {
  chart.SetZooming(true);
  const QRectF plot = chart.chart()->plotArea();
  chart.ZoomInto(plot.adjusted(plot.width() / 4, plot.height() / 5, -plot.width() / 8, 0));
  QVERIFY_CHART(chart, "wide zoom");
  for (int i = 0; i < 30; ++i) {
    chart.ZoomInto(QRectF(chart.chart()->plotArea().center(), QSizeF(4, 3)));
    QVERIFY_CHART(chart, "tiny zoom");
  }
  QCoreApplication::processEvents();
  chart.ZoomOut();
  QVERIFY_CHART(chart, "zoom out");
}

}  // namespace

class RealDataTest : public QObject {
  Q_OBJECT
 private slots:
  void chartsStayReadable_data();
  void chartsStayReadable();
  void valueBeyondDoubleStopsTheChart();
  void axesScaledOncePerAction();
  void labelsWholeAtFirstShowing();
};

void RealDataTest::chartsStayReadable_data() {
  QTest::addColumn<QByteArray>("contents");
  // The reference files are copied into the test's own folder, because the
  // run writes its reports beside the data file.
  QDirIterator files(NIST_DIR, {"*.txt"}, QDir::Files, QDirIterator::Subdirectories);
  int found = 0;
  while (files.hasNext()) {
    QFile file(files.next());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file.readAll();
    ++found;
  }
  if (found == 0) qWarning("No reference data in %s: only the generated files are tried", NIST_DIR);
  auto add = [](const char* name, const QByteArray& contents) { QTest::newRow(name) << contents; };
  using Point = std::pair<long double, long double>;
  add("40 points, first y tiny", PointFile(40, [](int i) -> Point {
        return {0.5L + i * 9.0L / 39, i == 0 ? 0.00088L : -60 + i * 159.0L / 39};
      }));
  add("x to 100000", PointFile(20, [](int i) -> Point { return {i * 100000.0L / 19, i}; }));
  add("one point", "2.5 -7\r\n");
  add("all equal", PointFile(10, [](int) -> Point { return {3, 3}; }));
  add("zeros", PointFile(5, [](int) -> Point { return {0, 0}; }));
  // The widest and the narrowest magnitudes that 64 characters can write.
  add("tiny", PointFile(12, [](int i) -> Point { return {1e-58L * (i + 1), -1e-59L * i}; }));
  add("huge", PointFile(12, [](int i) -> Point { return {1e60L * (i + 1), -1e59L * i * i}; }));
  add("1e-58 to 1e60", PointFile(12, [](int i) -> Point {
        return {std::pow(10.0L, -58 + 10 * i), std::pow(10.0L, 60 - 10 * i)};
      }));
  add("negative", PointFile(30, [](int i) -> Point { return {-1e6L - i, -0.001L * i * i}; }));
  const auto timestamp = [](int i) -> Point { return {1700000000.0L + 60 * i, 20 + (i % 7)}; };
  add("timestamps", PointFile(50, timestamp));
  add("large offset, tiny span", PointFile(100, [](int i) -> Point {
        return {123456789012345.67L + 0.001L * i, 1 + 1e-9L * i};
      }));
  const auto wave = [](int i) -> Point { return {i * 1e6L / 99, std::sin(i / 10.0L) * 1000}; };
  add("100 points over 1e6", PointFile(100, wave));
}

void RealDataTest::chartsStayReadable() {
  QFETCH(QByteArray, contents);
  const Watchdog watchdog(QTest::currentDataTag(), kCaseLimit);
  Forms forms;
  TForm1& f = forms.form1;
  TForm2& results = forms.form2;
  forms.prompts.QueueFile(forms.Write("points.txt", contents));
  f.Button2->click();
  QCoreApplication::processEvents();
  // A table of more columns than two loads as two numbers a line, with the
  // warning that says so.
  QVERIFY2(forms.prompts.Errors().isEmpty(), qPrintable(forms.prompts.Errors().join(" | ")));
  for (const QString& message : forms.prompts.Messages()) {
    QVERIFY2(message.startsWith("Atentie: linia 1 are "), qPrintable(message));
  }
  QCOMPARE(f.Series4->Count(), forms.state.PointCount);
  QVERIFY_CHART(*f.Chart1, "loaded");
  ZoomAround(*f.Chart1);
  // The confidence band drawn with every run.
  forms.ShownResults().CheckBox1->setChecked(true);
  for (int degree = 1; degree <= 5; ++degree) {
    forms.Run(QString::number(degree));
    QCoreApplication::processEvents();
    // A fit that fails (too few points for the degree, or sums beyond the
    // extended range) shows no results window.
    if (!results.isVisible()) continue;
    QVERIFY_CHART(*results.Chart2, "run");
    ZoomAround(*results.Chart2);
    QVERIFY_CHART(*results.Chart3, "run");
  }
  f.resize(f.width() * 3 / 2, f.height() * 3 / 2);
  QCoreApplication::processEvents();
  QVERIFY_CHART(*f.Chart1, "resized");
  f.Button4->click();
  QVERIFY(!forms.prompts.clipboard.isNull());
  if (!results.isVisible()) return;
  results.resize(900, 700);
  QCoreApplication::processEvents();
  QVERIFY_CHART(*results.Chart2, "resized");
  QVERIFY_CHART(*results.Chart3, "resized");
}

// A curve value that a double cannot hold ends the drawing with the error
// of its rounding: the points are drawn, the curve up to that value.
void RealDataTest::valueBeyondDoubleStopsTheChart() {
  Forms forms;
  PointArray x, y, curveX, curveY;
  for (int i = 1; i <= 4; ++i) {
    x[i] = curveX[i] = i;
    y[i] = curveY[i] = i == 3 ? 1e400L : i;
  }
  y[3] = 3;
  QVERIFY_THROWS_EXCEPTION(OverflowError, forms.form2.ShowResults(x, y, 4, curveX, curveY, 4));
  QCOMPARE(forms.form2.Series2->Count(), 4);
  QCOMPARE(forms.form2.Series3->Count(), 2);
  QVERIFY_CHART(*forms.form2.Chart2, "stopped");
}

// Loading a file and a regression run each fill the series at once and
// scale the axes of each chart once, not once per point or per series.
void RealDataTest::axesScaledOncePerAction() {
  Forms forms;
  TForm1& f = forms.form1;
  TForm2& r = forms.form2;
  // Each scaling draws every series of the chart anew.
  QSignalSpy dataDrawn(f.Series4->Series(), &QXYSeries::pointsReplaced);
  forms.Write("five.txt", kFivePoints);
  forms.Load("five.txt");
  QCOMPARE(dataDrawn.count(), 1);
  // The results window's charts are made by the first run.
  forms.Run("2");
  QSignalSpy resultsDrawn(r.Series2->Series(), &QXYSeries::pointsReplaced);
  forms.Run("2");
  QCOMPARE(resultsDrawn.count(), 1);
  QCOMPARE(r.Series2->Series()->count(), 5);
  QCOMPARE(r.Series3->Series()->count(), kCurveSampleCount);
  forms.Write("three.txt", "10 1\r\n20 2\r\n30 3\r\n");
  forms.Load("three.txt");
  QCOMPARE(dataDrawn.count(), 2);
  QCOMPARE(resultsDrawn.count(), 2);
  QCOMPARE(r.Series2->Series()->count(), 0);
}

// The results window laid out for its first showing: every label of
// either axis within the chart, beside or below the plot area.
void RealDataTest::labelsWholeAtFirstShowing() {
  Forms forms;
  forms.Write("wide.txt", PointFile(12, [](int i) -> std::pair<long double, long double> {
                return {(i + 1) * 1000.0L, (i + 1) * (i + 1) * 80.0L};
              }));
  forms.Load("wide.txt");
  forms.Run("2");
  ChartView& chart = *forms.form2.Chart2;
  QVERIFY(QTest::qWaitForWindowExposed(&forms.form2));
  const QRectF plot = chart.chart()->plotArea();
  QVERIFY2(plot.left() >= chart.AxisY().LabelDepth(), qPrintable(QString::number(plot.left())));
  QVERIFY(plot.bottom() + chart.AxisX().LabelDepth() <= chart.height());
  QVERIFY(plot.right() + chart.AxisX().LabelOverhang() <= chart.width());
  QCOMPARE(QString::fromStdString(chart.AxisY().Ticks().back().label), QString("10000"));
}

QTEST_MAIN(RealDataTest)
#include "realdata_test.moc"
