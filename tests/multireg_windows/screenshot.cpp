// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the multireg window after a computation, with the statistics under
// the two reports, into a PNG file, and its Statistica page into another,
// driving the real form with the fake prompts as a user would:
//   multireg_screenshot TABLE OUTPUT INPUTS... IMAGE STATISTICS_IMAGE
// e.g. multireg_screenshot examples/process_3inputs.txt 4 1 2 3 docs/multireg-main.png
//      docs/multireg-statistics.png
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "multireg/windows/tform1.h"
#include "tests/support/activewindow.h"
#include "tests/support/fakeprompts.h"

namespace {

void TypeAndEnter(TForm1& form, const QString& box, const QString& text) {
  auto* edit = form.findChild<EditBox*>(box);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.size() < 5) {
    std::fputs("usage: multireg_screenshot TABLE OUTPUT INPUTS... IMAGE STATISTICS_IMAGE\n",
               stderr);
    return 2;
  }
  const QString image = QFileInfo(args[args.size() - 2]).absoluteFilePath();
  const QString statisticsImage = QFileInfo(args.last()).absoluteFilePath();
  const QStringList inputs = args.mid(2, args.size() - 4);
  FakePrompts prompts;
  static MultiState state;
  TForm1 form(prompts, state);
  form.show();
  MakeActiveWindow(&form);
  if (!QTest::qWaitForWindowActive(&form)) std::fputs("the window did not become active\n", stderr);

  // The reports are written beside the chosen table: choose a copy of it.
  QTemporaryDir folder;
  const QString table = folder.filePath(QFileInfo(args[0]).fileName());
  if (!QFile::copy(args[0], table)) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(args[0]));
    return 1;
  }
  prompts.QueueFile(table);
  QTest::mouseClick(form.findChild<QPushButton*>("Button2"), Qt::LeftButton);
  TypeAndEnter(form, "Edit4", args[1]);
  TypeAndEnter(form, "Edit5", QString::number(inputs.size()));
  for (int k = 1; k <= inputs.size(); ++k) {
    TypeAndEnter(form, QStringLiteral("Edit%1").arg(k + 5), inputs[k - 1]);
  }
  QTest::keyClick(form.findChild<QPushButton*>("Button6"), Qt::Key_Return);
  form.findChild<PageControl*>("PageControl1")->setCurrentIndex(1);
  QTest::keyClick(form.findChild<QPushButton*>("Button3"), Qt::Key_Space);
  for (const FakePrompts::Box& box : prompts.boxes) {
    std::fprintf(stderr, "%s\n", qPrintable(box.text));
  }
  if (!prompts.boxes.empty()) return 1;
  // The page shows the fit's statistics under the two reports.
  if (form.findChild<QPlainTextEdit*>("StatsLine")->toPlainText().isEmpty()) {
    std::fputs("no statistics under the reports\n", stderr);
    return 1;
  }
  if (!form.grab().save(image)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(image));
    return 1;
  }
  form.findChild<PageControl*>("PageControl1")->setCurrentIndex(2);
  QApplication::processEvents();
  if (!form.grab().save(statisticsImage)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(statisticsImage));
    return 1;
  }
  return 0;
}
