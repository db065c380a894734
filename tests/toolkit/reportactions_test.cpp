// SPDX-License-Identifier: GPL-3.0-or-later
// "Raport PDF..." and "Tiparire..." (Ctrl+P) of a window: disabled until a
// run's report is there; the save dialog opens in the data file's folder,
// then in the folder of the last report saved; a file is written whole or
// not at all, and a failure says why; printing asks the print dialog on
// the locale's paper and prints nothing when it is cancelled.
#include "toolkit/report/reportactions.h"

#include <QtTest>

#include "tests/support/fakeprompts.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/scratchsettings.h"
#include "windowtexts/windowtexts.h"

namespace {

PrintableReport Report() {
  const ReportContent content = [](const QPaintDevice& device, const ReportFonts& fonts,
                                   double width) {
    return TextBands("Abaterea standard = 2.9342245E-0001", fonts.Body, width, device);
  };
  return {{"polyreg", "1.0", "Program", "date.txt", "30.12.2026 05:00:00", kReportTexts.page},
          content,
          "Raport",
          "date.pdf"};
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The files beside each other in folder.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

}  // namespace

class ReportActionsTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    settings = std::make_unique<ScratchSettings>();
    prompts = FakePrompts();
    window = std::make_unique<QWidget>();
    pdf = new Button("Raport P&DF...", window.get());
    print = new Button("Tipa&rire...", window.get());
    actions = new ReportActions(*window, prompts, *pdf, *print, kReportTexts);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    start = QDir::currentPath();
    folder = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(folder->path());
  }
  void cleanup() {
    QDir::setCurrent(start);
    window.reset();
  }

  void EnabledOnlyWithAReport() {
    QVERIFY(!pdf->isEnabled());
    QVERIFY(!print->isEnabled());
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(prompts.printAsks, 0);
    actions->SetReport(Report());
    QVERIFY(pdf->isEnabled());
    QVERIFY(print->isEnabled());
    actions->SetReport(std::nullopt);
    QVERIFY(!pdf->isEnabled());
    QVERIFY(!print->isEnabled());
  }

  // The first report goes beside the data file, under the name offered;
  // the next dialog opens where the last report went.
  void SavedWholeAndFolderKept() {
    actions->SetReport(Report());
    QTemporaryDir other;
    prompts.QueueReportFile(other.filePath("raport"));
    pdf->click();
    QCOMPARE(prompts.reportFolders, QStringList{folder->path()});
    QCOMPARE(prompts.proposedReportNames, QStringList{"date.pdf"});
    const QString path = other.filePath("raport.pdf");
    QCOMPARE(prompts.Errors(), QStringList());
    QCOMPARE(prompts.Messages(), QStringList{"Raportul a fost salvat in fisierul " +
                                             QDir::toNativeSeparators(path) + "."});
    QVERIFY(Contents(path).startsWith("%PDF-"));
    QCOMPARE(Entries(other.path()), QStringList{"raport.pdf"});
    prompts.QueueReportCancel();
    pdf->click();
    QCOMPARE(prompts.reportFolders.last(), other.path());
    QCOMPARE(Entries(other.path()), QStringList{"raport.pdf"});
  }

  // A folder that does not exist, a folder under the file's name and a
  // disk that fills up: an error box with the file and the reason, and an
  // earlier report byte for byte, with nothing beside it.
  void FailedSaveSaysWhy() {
    actions->SetReport(Report());
    QVERIFY(QDir(folder->path()).mkdir("taken.pdf"));
    QFile earlier(folder->filePath("earlier.pdf"));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier report");
    earlier.close();
    for (const QString& name :
         {QString("none/raport.pdf"), QString("taken.pdf"), QString("earlier.pdf")}) {
      prompts.Forget();
      prompts.QueueReportFile(folder->filePath(name));
      {
        const FileSizeLimit full(name == "earlier.pdf" ? 100 : RLIM_INFINITY);
        pdf->click();
      }
      QCOMPARE(prompts.Messages(), QStringList());
      QCOMPARE(prompts.Errors().size(), 1);
      const QString error = prompts.Errors().front();
      const QString start = "Raportul nu a putut fi salvat in fisierul " +
                            QDir::toNativeSeparators(folder->filePath(name)) + ": ";
      QVERIFY2(error.startsWith(start) && error.size() > start.size() + 2, qPrintable(error));
    }
    QCOMPARE(Contents(folder->filePath("earlier.pdf")), QByteArray("earlier report"));
    QCOMPARE(Entries(folder->path()), (QStringList{"earlier.pdf", "taken.pdf"}));
    // The folder of a report not saved is not kept.
    prompts.QueueReportCancel();
    pdf->click();
    QCOMPARE(prompts.reportFolders.last(), folder->path());
  }

  // Ctrl+P from anywhere in the window asks the print dialog on the
  // locale's paper; a print goes to the printer chosen there.
  void PrintsThroughTheDialog() {
    actions->SetReport(Report());
    prompts.QueuePrintCancel();
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(prompts.printAsks, 1);
    QCOMPARE(prompts.printedPageSize.id(), LocalePageSize().id());
    QCOMPARE(Entries(folder->path()), QStringList());
    prompts.QueuePrint(folder->filePath("tiparit.pdf"));
    print->click();
    QCOMPARE(prompts.printAsks, 2);
    QVERIFY(Contents(folder->filePath("tiparit.pdf")).startsWith("%PDF-"));
    QVERIFY(prompts.boxes.empty());
  }

 private:
  std::unique_ptr<ScratchSettings> settings;
  FakePrompts prompts;
  std::unique_ptr<QTemporaryDir> folder;  // the data file's
  QString start;
  std::unique_ptr<QWidget> window;
  Button* pdf = nullptr;
  Button* print = nullptr;
  ReportActions* actions = nullptr;
};

QTEST_MAIN(ReportActionsTest)
#include "reportactions_test.moc"
