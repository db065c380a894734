// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a chart to a file: the format from the extension, PNG at twice the
// pixels on screen, SVG as a drawing, both on white; refused extensions and
// failed writes say so and write nothing.
#include "toolkit/chart/chartsave.h"

#include <QDir>
#include <QFile>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "tests/support/fakeprompts.h"
#include "tests/support/filesizelimit.h"

namespace {

const QColor kFace(212, 208, 200);

// The program's texts; polyreg's own are checked in its window tests.
constexpr ChartSaveTexts kTexts{
    "Copied.",      "PNG picture",        "SVG drawing",
    "Chart",        "Only .png or .svg.", "Not saved to %1: %2.",
    "Saved to %1.",
};

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ChartSaveTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup() {
    view.reset();
    dir.reset();
  }

  void formatFromExtension_data();
  void formatFromExtension();
  void pngHasTwiceTheScreenPixelsOnWhite();
  void svgIsADrawingOnWhite();
  void nameWithoutExtensionBecomesPng();
  void unknownExtensionWritesNothing();
  void failedWriteSaysWhy();
  void fileCutShortKeepsTheEarlierOne();
  void cancelledDialogDoesNothing();

 private:
  QString SaveAs(const QString& name);

  std::unique_ptr<ChartView> view;
  std::unique_ptr<QTemporaryDir> dir;
  FakePrompts prompts;
};

void ChartSaveTest::init() {
  prompts = FakePrompts();
  dir = std::make_unique<QTemporaryDir>();
  view = std::make_unique<ChartView>();
  view->resize(300, 200);
  view->SetPanelColor(kFace);
  view->SetPlotAreaColor(kFace);
  ChartSeries* points = view->AddPointSeries("P", 4);
  ChartSeries* line = view->AddLineSeries("L");
  const QList<QPointF> three{{1, 2}, {2, 5}, {3, 4}};
  points->SetPoints(three);
  line->SetPoints(three);
  view->show();
  QVERIFY(QTest::qWaitForWindowExposed(view.get()));
}

// The user picks the name in the save dialog; the path as typed.
QString ChartSaveTest::SaveAs(const QString& name) {
  QString path = dir->filePath(name);
  prompts.QueueSaveFile(path);
  SaveChartAs(prompts, *view, kTexts);
  return path;
}

void ChartSaveTest::formatFromExtension_data() {
  QTest::addColumn<QString>("chosen");
  QTest::addColumn<QString>("path");  // empty: refused
  QTest::addColumn<bool>("svg");
  QTest::newRow("png") << "/d/a.png"
                       << "/d/a.png" << false;
  QTest::newRow("PNG") << "/d/a.PNG"
                       << "/d/a.PNG" << false;
  QTest::newRow("svg") << "/d/a.svg"
                       << "/d/a.svg" << true;
  QTest::newRow("Svg") << "/d/a.Svg"
                       << "/d/a.Svg" << true;
  QTest::newRow("none") << "/d/grafic"
                        << "/d/grafic.png" << false;
  QTest::newRow("final dot") << "/d/grafic."
                             << "/d/grafic.png" << false;
  QTest::newRow("dotted folder") << "/d.svg/grafic"
                                 << "/d.svg/grafic.png" << false;
  QTest::newRow("jpg") << "/d/a.jpg"
                       << "" << false;
  QTest::newRow("svg then more") << "/d/a.svg.txt"
                                 << "" << false;
}

void ChartSaveTest::formatFromExtension() {
  QFETCH(QString, chosen);
  QFETCH(QString, path);
  QFETCH(bool, svg);
  std::optional<ChartFile> file = ChartFileFor(chosen);
  QCOMPARE(file.has_value(), !path.isEmpty());
  if (!file) return;
  QCOMPARE(file->path, path);
  QCOMPARE(file->format, svg ? ChartFormat::Svg : ChartFormat::Png);
}

void ChartSaveTest::pngHasTwiceTheScreenPixelsOnWhite() {
  const QString path = SaveAs("grafic.png");
  QCOMPARE(prompts.Messages(), QStringList{"Saved to " + QDir::toNativeSeparators(path) + "."});
  QImage saved;
  QVERIFY(saved.load(path, "PNG"));
  QCOMPARE(saved.size(), view->size() * 2 * view->devicePixelRatio());
  QCOMPARE(saved.pixelColor(2, 2), QColor(Qt::white));
  // The chart on screen keeps its colours.
  QCOMPARE(view->Grab().pixelColor(2, 2), kFace);
  QCOMPARE(view->PanelColor(), kFace);
  QCOMPARE(view->PlotAreaColor(), kFace);
}

void ChartSaveTest::svgIsADrawingOnWhite() {
  const QString path = SaveAs("grafic.svg");
  const QByteArray svg = ReadAll(path);
  QVERIFY(svg.startsWith("<?xml"));
  QVERIFY(svg.contains("<svg"));
  QVERIFY(svg.contains("<title>Chart</title>"));
  QVERIFY(svg.contains("<polyline") || svg.contains("<path"));
  QVERIFY(!svg.contains("<image"));  // lines and text, not a picture
  QSvgRenderer drawing(svg);
  QVERIFY(drawing.isValid());
  QCOMPARE(drawing.viewBox(), QRect(QPoint(0, 0), view->size()));
  QImage shown(view->size(), QImage::Format_ARGB32);
  shown.fill(Qt::transparent);
  QPainter painter(&shown);
  drawing.render(&painter);
  painter.end();
  QCOMPARE(shown.pixelColor(2, 2), QColor(Qt::white));
  QCOMPARE(view->PanelColor(), kFace);
}

void ChartSaveTest::nameWithoutExtensionBecomesPng() {
  const QString typed = SaveAs("grafic");
  QImage saved;
  QVERIFY(saved.load(typed + ".png", "PNG"));
  QVERIFY(!QFile::exists(typed));
  QCOMPARE(prompts.Messages(),
           QStringList{"Saved to " + QDir::toNativeSeparators(typed + ".png") + "."});
}

void ChartSaveTest::unknownExtensionWritesNothing() {
  const QString path = SaveAs("grafic.jpg");
  QVERIFY(!QFile::exists(path));
  QVERIFY(!QFile::exists(path + ".png"));
  QCOMPARE(prompts.Messages(), QStringList{"Only .png or .svg."});
  QVERIFY(prompts.Errors().isEmpty());
}

void ChartSaveTest::failedWriteSaysWhy() {
  // A folder that does not exist, and a folder standing where the file
  // should be.
  for (const QString& name : {QString("none/grafic.png"), QString("taken.svg")}) {
    QVERIFY(QDir(dir->path()).mkpath("taken.svg"));
    prompts.Forget();
    const QString path = SaveAs(name);
    QCOMPARE(prompts.Messages(), QStringList());
    QCOMPARE(prompts.Errors().size(), 1);
    const QString error = prompts.Errors().front();
    QVERIFY2(error.startsWith("Not saved to " + QDir::toNativeSeparators(path) + ": "),
             qPrintable(error));
    QVERIFY(error.endsWith('.') && error.size() > path.size() + 16);
  }
  QVERIFY(QFileInfo(dir->filePath("taken.svg")).isDir());
  QCOMPARE(view->PanelColor(), kFace);
}

// A disk that fills while the picture is written (a file-size limit of
// 100 bytes): the error box, and the earlier file as it was, with nothing
// left beside it.
void ChartSaveTest::fileCutShortKeepsTheEarlierOne() {
  for (const QString& name : {QString("grafic.png"), QString("grafic.svg")}) {
    const QString path = dir->filePath(name);
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier chart");
    earlier.close();
    prompts.Forget();
    {
      const FileSizeLimit full(100);
      SaveAs(name);
    }
    QCOMPARE(prompts.Messages(), QStringList());
    QCOMPARE(prompts.Errors().size(), 1);
    QVERIFY2(prompts.Errors().front().startsWith("Not saved to " + QDir::toNativeSeparators(path)),
             qPrintable(prompts.Errors().front()));
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("earlier chart"));
    earlier.close();
  }
  QCOMPARE(QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
           (QStringList{"grafic.png", "grafic.svg"}));
}

void ChartSaveTest::cancelledDialogDoesNothing() {
  prompts.QueueSaveCancel();
  SaveChartAs(prompts, *view, kTexts);
  QCOMPARE(prompts.saveAsks, 1);
  QCOMPARE(prompts.saveFilters, (QStringList{"PNG picture (*.png)", "SVG drawing (*.svg)"}));
  QVERIFY(prompts.boxes.empty());
  QCOMPARE(QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

QTEST_MAIN(ChartSaveTest)
#include "chartsave_test.moc"
