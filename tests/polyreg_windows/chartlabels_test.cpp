// SPDX-License-Identifier: GPL-3.0-or-later
// The results window's two charts on real data, at the window's sizes and
// down to the deepest zoom: every tick labelled, each label whole and
// clear of the others as Qt draws it, and the residual chart's plot area
// under the main chart's to the pixel, its x values at the same places.
// Each step settles at once: no layout answers another.
#include "tests/support/chartlabels.h"

#include <QFile>
#include <QSignalSpy>
#include <chrono>
#include <set>

#include "tests/polyreg_windows/forms.h"
#include "tests/support/watchdog.h"

namespace {

constexpr auto kCaseLimit = std::chrono::seconds(30);

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray MinuteStamps() {
  QByteArray text;
  for (int i = 0; i < 30; ++i)
    text +=
        QByteArray::number(1700000000 + 60 * i) + " " + QByteArray::number(5 + (i % 4)) + "\r\n";
  return text;
}

// The plot area's left and right edges in the window's pixels.
std::pair<double, double> PlotEdges(ChartView& chart, QWidget& window) {
  const QRectF plot = chart.chart()->plotArea();
  const QPointF left = chart.viewport()->mapTo(&window, chart.mapFromScene(plot.topLeft()));
  const QPointF right = chart.viewport()->mapTo(&window, chart.mapFromScene(plot.topRight()));
  return {left.x(), right.x()};
}

// Neighbouring ticks told apart by their labels.
bool LabelsDiffer(const ChartAxis& axis) {
  std::set<std::string> labels;
  for (const AxisTick& tick : axis.Ticks()) labels.insert(tick.label);
  return labels.size() == axis.Ticks().size() && labels.size() >= 2;
}

// The residual chart's title shown whole above its plot area.
QString TitleFault(ChartView& chart) {
  const QRectF plot = chart.chart()->plotArea();
  for (QGraphicsItem* item : chart.scene()->items()) {
    auto* text = dynamic_cast<QGraphicsTextItem*>(item);
    if (text == nullptr || text->toPlainText() != chart.chart()->title()) continue;
    const QRectF place = chart.mapFromScene(text->sceneBoundingRect()).boundingRect();
    if (text->isVisible() && place.top() >= 0 && place.bottom() <= plot.top()) return {};
    return QString("title at %1..%2 over a plot area from %3")
        .arg(place.top())
        .arg(place.bottom())
        .arg(plot.top());
  }
  return "no title";
}

QString WindowFault(TForm2& r) {
  if (QString title = TitleFault(*r.Chart3); !title.isEmpty()) return title;
  for (ChartView* chart : {r.Chart2, r.Chart3}) {
    const QString fault = LabelsFault(*chart);
    if (!fault.isEmpty()) return chart->objectName() + ": " + fault;
    if (!LabelsDiffer(chart->AxisX()) || !LabelsDiffer(chart->AxisY()))
      return chart->objectName() + ": two ticks with one label";
  }
  const auto [left2, right2] = PlotEdges(*r.Chart2, r);
  const auto [left3, right3] = PlotEdges(*r.Chart3, r);
  if (left2 != left3 || right2 != right3)
    return QString("plot areas %1..%2 and %3..%4").arg(left2).arg(right2).arg(left3).arg(right3);
  if (r.Chart2->AxisX().Range().low != r.Chart3->AxisX().Range().low ||
      r.Chart2->AxisX().Range().high != r.Chart3->AxisX().Range().high)
    return "the residual chart shows other x values";
  return {};
}

#define QVERIFY_WINDOW(r, step)                                          \
  do {                                                                   \
    QCoreApplication::processEvents();                                   \
    const QString fault = WindowFault(r);                                \
    QVERIFY2(fault.isEmpty(), qPrintable(QString(step) + ": " + fault)); \
  } while (false)

}  // namespace

class ChartLabelsTest : public QObject {
  Q_OBJECT
 private slots:
  void labelsWholeAndPlotsAligned_data();
  void labelsWholeAndPlotsAligned();
};

void ChartLabelsTest::labelsWholeAndPlotsAligned_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<QString>("degree");
  const QByteArray filip = ReadFile(QString(NIST_DIR) + "/extra/Filip.txt");
  if (filip.isEmpty()) QSKIP("No reference data");
  QTest::newRow("Filip") << filip << "5";
  QTest::newRow("Filip, degree 1") << filip << "1";
  for (const auto& [name, degree] : {std::pair{"stamps-hourly.txt", "2"},
                                     std::pair{"years.txt", "5"}, std::pair{"offset.txt", "3"}}) {
    const QByteArray contents = ReadFile(QString(REPRO_DIR) + "/" + name);
    if (contents.isEmpty()) QSKIP("No repro data");
    QTest::newRow(name) << contents << degree;
  }
  QTest::newRow("timestamps a minute apart") << MinuteStamps() << "3";
}

void ChartLabelsTest::labelsWholeAndPlotsAligned() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, degree);
  const Watchdog watchdog(QTest::currentDataTag(), kCaseLimit);
  Forms forms;
  forms.Write("points.txt", contents);
  forms.Load("points.txt");
  forms.Run(degree);
  TForm2& r = forms.form2;
  QVERIFY(r.isVisible());
  QVERIFY(QTest::qWaitForWindowExposed(&r));
  // The designed size, a small screen's height and a large screen's.
  for (const QSize size : {QSize(433, 677), QSize(640, 700), QSize(1200, 1000), QSize(433, 677)}) {
    r.resize(size);
    QVERIFY_WINDOW(r, "resized");
    r.Button3->click();
    // Into the main chart down to its deepest zoom, and the residual
    // chart's x with it.
    for (int i = 0; i < 16; ++i) {
      const QRectF plot = r.Chart2->chart()->plotArea();
      r.Chart2->ZoomInto(
          QRectF(plot.center() - QPointF(plot.width() / 8, plot.height() / 8), plot.size() / 4));
      QVERIFY_WINDOW(r, qPrintable(QString("zoom %1").arg(i)));
    }
    // Zooming and moving the residual chart moves the main chart's x too.
    const QRectF residuals = r.Chart3->chart()->plotArea();
    r.Chart3->ZoomInto(residuals.adjusted(residuals.width() / 3, 0, 0, -residuals.height() / 2));
    QVERIFY_WINDOW(r, "residual zoom");
    r.Chart3->Pan({residuals.width() / 3, 0});
    QVERIFY_WINDOW(r, "residual pan");
    r.Chart2->Pan({-residuals.width() / 2, 10});
    QVERIFY_WINDOW(r, "pan");
    // Settled: nothing is laid out again by itself.
    QSignalSpy main(r.Chart2->chart(), &QChart::plotAreaChanged);
    QSignalSpy below(r.Chart3->chart(), &QChart::plotAreaChanged);
    QTest::qWait(30);
    QCOMPARE(main.count() + below.count(), 0);
    r.Button4->click();
    QVERIFY_WINDOW(r, "zoom out");
  }
}

QTEST_MAIN(ChartLabelsTest)
#include "chartlabels_test.moc"
