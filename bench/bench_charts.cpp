// SPDX-License-Identifier: GPL-3.0-or-later
// Times polyreg's two charts as the user meets them, on the real windows:
// from a file chosen in the dialog to a data chart laid out and drawn, and
// from Enter in the degree box to the results chart laid out and drawn
// (the handler and Qt's own layout and painting of the windows), and one
// more drawing of the data chart alone; then on the Predictie page, from
// Calcul to the table of 10 measured y read back to x, per value read.
// Prints the median and the slowest of the runs, in milliseconds, for each
// file, 100 points of 64-character numbers among them.
//
//   QT_QPA_PLATFORM=offscreen bench_charts [NIST_FOLDER]
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "polyreg/core/polystate.h"
#include "polyreg/windows/tform1.h"
#include "polyreg/windows/tform2.h"

namespace {

constexpr int kRuns = 30;

// Answers the file dialog with one file and keeps nothing else.
class BenchPrompts : public Prompts {
 public:
  void ShowMessage(const QString&) override {}
  void ShowError(const QString& text) override { std::printf("error: %s\n", qPrintable(text)); }
  std::optional<QString> AskOpenFileName() override { return file; }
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

  QString file;
};

using Clock = std::chrono::steady_clock;

// Lets Qt finish what the step started: the layout, and the painting of
// the window.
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

// kReadings measured y across the curve's span and beyond it, read back.
double CalibrationMilliseconds(TForm1& form1) {
  form1.PageControl1->ShowPage(form1.TabSheet5);
  form1.TabSheet5->InverseButton->setChecked(true);
  QString values;
  for (int i = 0; i < kReadings; ++i) values += QString::number(2.5 + i * 0.9) + "\n";
  form1.TabSheet5->ValuesBox->setPlainText(values);
  Settle();
  const auto start = Clock::now();
  form1.TabSheet5->ComputeButton->click();
  Settle();
  return Milliseconds(start) / kReadings;
}

void Report(const char* what, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  std::printf("  %-22s median %6.2f ms, slowest %6.2f ms\n", what, times[times.size() / 2],
              times.back());
}

Times Measure(const QString& path) {
  BenchPrompts prompts;
  PolyState state;
  TForm2 form2(prompts);
  TForm1 form1(prompts, state, form2);
  form1.show();
  Settle();
  prompts.file = path;
  Times times;
  for (int run = 0; run < kRuns; ++run) {
    auto start = Clock::now();
    form1.Button2->click();
    Settle();
    times.load.push_back(Milliseconds(start));
    start = Clock::now();
    form1.Chart1->grab();
    times.draw.push_back(Milliseconds(start));

    form1.PageControl1->ShowPage(form1.TabSheet2);
    form1.Edit2->setText("5");
    start = Clock::now();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(form1.Edit2, &enter);
    Settle();
    times.run.push_back(Milliseconds(start));
    times.calibrate.push_back(CalibrationMilliseconds(form1));
    form1.PageControl1->ShowPage(form1.TabSheet1);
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
  const QString nist = argc > 1 ? QString(argv[1]) : QString("../shared/nist");
  QTemporaryDir folder;
  const QString start = QDir::currentPath();
  std::printf("polyreg charts, %d runs each (degree 5)\n", kRuns);
  for (const QString& path :
       {nist + "/Pontius.txt", nist + "/Norris.txt", WideFile(folder), LongNumberFile(folder)}) {
    if (!QFile::exists(path)) {
      std::printf("%s: not found\n", qPrintable(path));
      continue;
    }
    std::printf("%s\n", qPrintable(QFileInfo(path).fileName()));
    // The runs write their report files beside the data: work on a copy.
    const QString copy = folder.filePath("data-" + QFileInfo(path).fileName());
    QFile::copy(path, copy);
    const Times times = Measure(copy);
    Report("file to data chart", times.load);
    Report("Enter to results chart", times.run);
    Report("drawing the data chart", times.draw);
    Report("Calcul, per y read", times.calibrate);
    QDir::setCurrent(start);
  }
  return 0;
}
