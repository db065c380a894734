// SPDX-License-Identifier: GPL-3.0-or-later
// Saves pictures of the polyreg windows after a degree-2 run on a point
// file: polyreg_screenshots POINTFILE FOLDER writes polyreg-data.png (the
// data page), polyreg-main.png (the regression page, with the statistics
// line under the report), polyreg-statistics.png (the Statistica page),
// polyreg-results.png (the results window, with the residual chart) and
// polyreg-results.svg (the results chart, saved by its "Salvare grafic..."
// button) and polyreg-report.pdf (the run's report, saved by "Raport
// PDF...") into FOLDER.
// scripts/screenshots.sh runs it under Xvfb.
#include <QApplication>
#include <QFileInfo>
#include <clocale>
#include <cstdio>

#include "polyreg/windows/tform1.h"
#include "polyreg/windows/tform2.h"
#include "tests/support/fakeprompts.h"

namespace {

bool Save(QWidget& window, const QString& path) {
  QApplication::processEvents();
  return window.grab().save(path);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fputs("usage: polyreg_screenshots POINTFILE FOLDER\n", stderr);
    return 2;
  }
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  const QString points = QFileInfo(argv[1]).absoluteFilePath();
  const QString folder = QFileInfo(argv[2]).absoluteFilePath() + "/";

  FakePrompts prompts;
  PolyState state;
  TForm2 form2(prompts);
  TForm1 form1(prompts, state, form2);
  form1.show();
  prompts.QueueFile(points);
  form1.Button2->click();
  if (!Save(form1, folder + "polyreg-data.png")) return 1;
  form1.PageControl1->ShowPage(form1.TabSheet2);
  form1.Edit2->setText("2");
  form1.Button3->click();
  for (const FakePrompts::Box& box : prompts.boxes)
    std::fprintf(stderr, "%s\n", box.text.toLocal8Bit().constData());
  if (!prompts.boxes.empty()) return 1;
  // The regression page shows the fit's statistics under the report.
  if (form1.StatsLine->toPlainText().isEmpty()) {
    std::fputs("no statistics under the report\n", stderr);
    return 1;
  }
  bool saved =
      Save(form1, folder + "polyreg-main.png") && Save(form2, folder + "polyreg-results.png");
  form1.PageControl1->ShowPage(form1.TabSheet4);
  saved = saved && Save(form1, folder + "polyreg-statistics.png");
  if (!saved) return 1;
  prompts.QueueSaveFile(folder + "polyreg-results.svg");
  form2.Button5->click();
  prompts.QueueReportFile(folder + "polyreg-report.pdf");
  form1.PdfButton->click();
  for (const FakePrompts::Box& box : prompts.boxes)
    std::fprintf(stderr, "%s\n", box.text.toLocal8Bit().constData());
  return prompts.Errors().isEmpty() && prompts.Messages().size() == 2 ? 0 : 1;
}
