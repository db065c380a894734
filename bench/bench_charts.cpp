// SPDX-License-Identifier: GPL-3.0-or-later
// Times polyreg's charts as a run fills them: the core's steps and the
// toolkit's charts at the windows' sizes, laid out and drawn by Qt. From
// the file read (LoadPointFile) to the data chart drawn; from the degree
// checked to the results chart drawn with the residual chart under it (the
// fit writing its report pair, the table read back, the curve sampled, the
// fit shown chosen and its charts computed); one more drawing of the data
// chart alone; then Calcul on a prediction page reading 10 measured y back
// to x, the table laid out, per value read. The windows' grids and other
// pages are left out: side_by_side_windows.py times the whole windows.
// Prints the median and the slowest of the runs, in milliseconds, for each
// file, 100 points of 64-character numbers among them.
//
//   QT_QPA_PLATFORM=offscreen bench_charts [NIST_FOLDER]
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "polyreg/core/calibrationtable.h"
#include "polyreg/core/curve.h"
#include "polyreg/core/degreecomparison.h"
#include "polyreg/core/degreerequest.h"
#include "polyreg/core/fitpolynomial.h"
#include "polyreg/core/loadpointfile.h"
#include "polyreg/core/polyprediction.h"
#include "polyreg/core/polystate.h"
#include "polyreg/core/resultcharts.h"
#include "polyreg/core/resulttable.h"
#include "polyreg/core/shownfit.h"
#include "shared/io/reportrun.h"
#include "shared/io/textfile.h"
#include "toolkit/chart/chartview.h"
#include "toolkit/controls/pagecontrol.h"
#include "toolkit/pages/predictioncontroller.h"
#include "toolkit/prompts/prompts.h"
#include "windowtexts/windowtexts.h"

namespace {

constexpr int kRuns = 30;

// Shows errors; asks nothing.
class BenchPrompts : public Prompts {
 public:
  void ShowMessage(const QString&) override {}
  void ShowError(const QString& text) override { std::printf("error: %s\n", qPrintable(text)); }
  std::optional<QString> AskOpenFileName() override { return std::nullopt; }
  std::optional<QString> AskImportFileName() override { return std::nullopt; }
  std::optional<QString> AskImportColumns(const QString&, const QString&) override {
    return std::nullopt;
  }
  std::optional<QString> AskSaveFileName(const QStringList&) override { return std::nullopt; }
  std::optional<QString> AskReportFileName(const QString&, const QString&) override {
    return std::nullopt;
  }
  bool AskPrint(QPrinter&) override { return false; }
  bool ConfirmImport(const QString&) override { return false; }
  bool AskYesNo(const QString&) override { return false; }
  bool WaitForFolder(const QString&, double) override { return true; }
  void EndFolderWait() override {}
  void CopyImageToClipboard(const QImage&) override {}
  void CopyTextToClipboard(const QString&) override {}
};

using Clock = std::chrono::steady_clock;

// Lets Qt finish what the step started: the layout, and the painting of
// the charts.
void Settle() {
  QApplication::processEvents();
}

double Milliseconds(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

struct Times {
  std::vector<double> load;
  std::vector<double> run;
  std::vector<double> draw;       // one more drawing of the chart, alone
  std::vector<double> calibrate;  // per value read back
};

constexpr int kReadings = 10;

QList<QPointF> Points(const PointArray& x, const PointArray& y, int count) {
  QList<QPointF> points;
  for (int i = 1; i <= count; ++i)
    points << QPointF(static_cast<double>(x[i]), static_cast<double>(y[i]));
  return points;
}

// Measured y read back to x by the fit, as polyreg's prediction page reads
// them.
class Calibration : public PredictionSource {
 public:
  Calibration(const PolyFitStatistics& fit, InputRange range) : fit_(fit), range_(range) {}

  const FitGoodness& Fit() const override { return fit_; }
  int32_t RowWidth() const override { return 1; }
  std::vector<std::string> WaitingLines() const override { return {}; }
  PredictionAnswer Answer(const ValueRows& values, PredictionRequest request,
                          char separator) const override {
    const std::vector<InverseReading> readings =
        ReadCalibration(fit_, range_, values, request.Replicates);
    PredictionAnswer answer;
    answer.Table = InverseTable(readings, range_, separator);
    for (const InverseReading& r : readings) {
      for (const InverseSolution& s : r.Solutions)
        answer.Marks.append(QPointF(static_cast<double>(s.X), static_cast<double>(r.Y)));
    }
    return answer;
  }

 private:
  PolyFitStatistics fit_;
  InputRange range_;
};

// The charts of both windows at their designed sizes, and the prediction
// page.
struct Charts {
  Charts() {
    data.resize(401, 313);
    results.setFixedSize(394, 273);
    residuals.setFixedSize(394, 230);
    resultsWindow.setFixedSize(394, 503);
    residuals.move(0, 273);
    points = data.AddPointSeries("points", 4);
    fittedPoints = results.AddPointSeries("points", 2);
    curve = results.AddLineSeries("curve");
    reportCurve = results.AddLineSeries("report curve");
    residualPoints = residuals.AddPointSeries("residuals", 2);
    zeroLine = residuals.AddLineSeries("zero");
    residuals.FollowXRangeOf(results);
    page.resize(837, 546);
    data.show();
    resultsWindow.show();
    page.show();
  }

  ChartView data;
  QWidget resultsWindow;
  ChartView results{&resultsWindow};
  ChartView residuals{&resultsWindow};
  ChartSeries* points;
  ChartSeries* fittedPoints;
  ChartSeries* curve;
  ChartSeries* reportCurve;
  ChartSeries* residualPoints;
  ChartSeries* zeroLine;
  BenchPrompts prompts;
  PageControl page;
  PredictionController prediction{
      page, prompts, {true, true, {837, 546}}, {kPredictionPageTexts, "x", "y", "none"}};
};

void LoadIntoDataChart(PolyState& state, Charts& charts) {
  const DataFileLoad load = LoadPointFile(state.DataFileName, state);
  if (load.Refusal) std::printf("refused: %s\n", load.Refusal->c_str());
  charts.points->SetPoints(Points(state.XData, state.YData, state.PointCount));
  Settle();
}

// The run of the degree: its report pair written and read back, then the
// fit shown on the results and residual charts, and given to the page.
void RunIntoResultsChart(PolyState& state, Charts& charts) {
  if (const auto refusal = CheckDegreeRequest("5", state)) std::printf("%s\n", refusal->c_str());
  const int pointCount = state.PointCount;
  ReportRun run(state.DataFileName, {kPolyReportFile, kPolyTableFile});
  FitPolynomial(state, state.PolyDegree, state.PointCount, state.XData, state.YData,
                kPolyReportFile, kPolyTableFile);
  run.Commit();
  if (run.ReadReport(kPolyReportFile).empty()) std::printf("the report is empty\n");
  TextFileReader table(run.OpenReport(kPolyTableFile));
  ReadResultTable(table, state.PointCount, state.TabX, state.TabY, state.TabYc, state.TabDev);
  run.Finish();
  const ShownFit shown = ChooseShownFit(CompareDegrees(state, state.PolyDegree));
  const CurveSpan span = CurveSpanOf(state.XData, state.PointCount);
  SampleCurve(
      span.first, span.last, kCurveSampleCount, [&](double x) { return PolyValue(state, x); },
      state.CurveX, state.CurveY);
  const ShownCharts shownCharts = ComputeShownCharts(state, shown);
  {
    const ChartView::ScaleOnce once(charts.results);
    charts.fittedPoints->SetPoints(Points(state.XData, state.YData, pointCount));
    charts.curve->SetPoints(Points(state.CurveX, shownCharts.CurveY, kCurveSampleCount));
    charts.reportCurve->SetPoints(
        Points(state.CurveX, state.CurveY, shownCharts.ReportCurveBeside ? kCurveSampleCount : 0));
  }
  {
    const ChartView::ScaleOnce once(charts.residuals);
    charts.residualPoints->SetPoints(Points(state.XData, shownCharts.Residuals, state.PointCount));
    const QList<QPointF> residuals = charts.residualPoints->Points();
    charts.zeroLine->SetPoints({{residuals.front().x(), 0}, {residuals.back().x(), 0}});
  }
  charts.prediction.SetSource(std::make_unique<Calibration>(shown.Statistics, PointRange(state)));
  Settle();
}

// kReadings measured y across the curve's span and beyond it, read back.
double CalibrationMilliseconds(Charts& charts) {
  PredictionPage& page = *charts.prediction.Page();
  page.InverseButton->setChecked(true);
  QString values;
  for (int i = 0; i < kReadings; ++i) values += QString::number(2.5 + i * 0.9) + "\n";
  page.ValuesBox->setPlainText(values);
  Settle();
  const auto start = Clock::now();
  page.ComputeButton->click();
  Settle();
  return Milliseconds(start) / kReadings;
}

void Report(const char* what, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  std::printf("  %-22s median %6.2f ms, slowest %6.2f ms\n", what, times[times.size() / 2],
              times.back());
}

Times Measure(const QString& path) {
  Charts charts;
  Settle();
  PolyState state;
  state.DataFileName = QFile::encodeName(path).toStdString();
  Times times;
  for (int run = 0; run < kRuns; ++run) {
    auto start = Clock::now();
    LoadIntoDataChart(state, charts);
    times.load.push_back(Milliseconds(start));
    start = Clock::now();
    charts.data.grab();
    times.draw.push_back(Milliseconds(start));
    start = Clock::now();
    RunIntoResultsChart(state, charts);
    times.run.push_back(Milliseconds(start));
    times.calibrate.push_back(CalibrationMilliseconds(charts));
  }
  return times;
}

// 100 points over a span of 1e6.
QString WideFile(const QTemporaryDir& folder) {
  QFile file(folder.filePath("wide.txt"));
  if (!file.open(QIODevice::WriteOnly)) return QString();
  for (int i = 0; i < 100; ++i) {
    file.write(QByteArray::number(i * 1e6 / 99, 'f', 4) + " " +
               QByteArray::number(2000 + std::sin(i / 10.0) * 1000, 'f', 6) + "\r\n");
  }
  return file.fileName();
}

// 100 points of a noisy curve through x = 0 .. 10, both numbers 64
// characters long: the longest a point file holds.
QString LongNumberFile(const QTemporaryDir& folder) {
  QFile file(folder.filePath("long.txt"));
  if (!file.open(QIODevice::WriteOnly)) return QString();
  unsigned seed = 5;
  auto number = [&seed](double value) {
    QByteArray text = QByteArray::number(value, 'f', 20);
    while (text.size() < 64) {
      seed = seed * 1103515245u + 12345u;
      text += static_cast<char>('0' + (seed >> 16) % 10);
    }
    return text.left(64);
  };
  for (int i = 0; i < 100; ++i) {
    const double x = i * 0.1;
    const double noise = static_cast<double>((seed >> 8) % 1000) / 10000 - 0.05;
    file.write(number(x) + " " + number(2 + 0.8 * x - 0.05 * x * x + 1e-4 * x * x * x + noise) +
               "\r\n");
  }
  return file.fileName();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QString nist = QDir(argc > 1 ? QString(argv[1]) : QString("../shared/nist")).absolutePath();
  QTemporaryDir folder;
  // The runs write their report pair into the current folder, beside a
  // copy of the data.
  QDir::setCurrent(folder.path());
  std::printf("polyreg charts, %d runs each (degree 5)\n", kRuns);
  for (const QString& path :
       {nist + "/Pontius.txt", nist + "/Norris.txt", WideFile(folder), LongNumberFile(folder)}) {
    if (!QFile::exists(path)) {
      std::printf("%s: not found\n", qPrintable(path));
      continue;
    }
    std::printf("%s\n", qPrintable(QFileInfo(path).fileName()));
    const QString copy = folder.filePath("data-" + QFileInfo(path).fileName());
    QFile::copy(path, copy);
    const Times times = Measure(copy);
    Report("file to data chart", times.load);
    Report("run to results chart", times.run);
    Report("drawing the data chart", times.draw);
    Report("Calcul, per y read", times.calibrate);
  }
  return 0;
}
