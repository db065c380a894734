// SPDX-License-Identifier: GPL-3.0-or-later
// The computation page: the fit's two report files shown in the two boxes,
// the page's focus rule, errors of the fit, and the reset after it.
#include "shared/io/folderlock.h"
#include "tests/multireg_windows/windowfixture.h"
#include "tests/support/heldfolder.h"

namespace {

// A report file as the box shows it: its lines without their CR LF ends.
QString FileAsShown(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "(missing " + path + ")";
  return QString::fromLatin1(file.readAll()).replace("\r\n", "\n");
}

void Validated(Window& w, const QString& table) {
  w.Validate(table, "4", {"1", "2", "3"});
}

}  // namespace

class ComputationTest : public QObject {
  Q_OBJECT
 private slots:
  void keyboardWalkThroughTheWholeWindow();
  void computationShowsBothReportFiles();
  void secondComputationGivesSameFilesAndDisplay();
  void disabledPageShownMovesNoFocusAndTakesNoClick();
  void fitErrorKeepsWhatTheBoxesShowed();
  void emptyingAnEditorClearsBoxesButKeepsFiles();
  void aFolderHeldByAnotherRunIsWaitedForUntilTheUserGivesUp();
};

// Every key goes to the control that has the focus: the boxes the program
// moves the focus to have their text selected, so typing replaces it.
void ComputationTest::keyboardWalkThroughTheWholeWindow() {
  Window w;
  w.prompts.QueueFile(w.WriteFile("t.txt", kProcessTable));
  QTest::keyClick(w.Focused(), Qt::Key_Space);  // the focus starts on Button2
  for (const QString typed : {"4", "3", "3", "2", "1"}) {
    QTest::keyClicks(w.Focused(), typed);
    QTest::keyClick(w.Focused(), Qt::Key_Return);
  }
  QCOMPARE(w.Focused(), w.Btn("Button6"));
  QTest::keyClick(w.Focused(), Qt::Key_Return);
  QVERIFY(w.prompts.boxes.empty());
  QCOMPARE(w.Mirror(1)->text(), QString("3"));
  QCOMPARE(w.Mirror(3)->text(), QString("1"));
  w.Get<PageControl>("PageControl1")->ShowPage(w.Get("TabSheet2"));
  QTest::keyClick(w.Focused(), Qt::Key_Space);
  QCOMPARE(w.Get<ReportBox>("RichEdit1")->toPlainText(), FileAsShown("regdat1.dat"));
  QVERIFY(FileAsShown("regdat2.dat").startsWith("Nr."));
}

void ComputationTest::computationShowsBothReportFiles() {
  Window w;
  QVERIFY(QDir(w.folder.path()).mkpath("data"));
  Validated(w, w.WriteFile("data/t.txt", kProcessTable));
  auto* pages = w.Get<PageControl>("PageControl1");
  pages->ShowPage(w.Get("TabSheet2"));
  QCOMPARE(w.Focused(), w.Btn("Button3"));
  QTest::keyClick(w.Btn("Button3"), Qt::Key_Space);
  QVERIFY(w.prompts.boxes.empty());
  // The reports are written beside the data file, the current folder.
  const QString report = w.folder.filePath("data/regdat1.dat");
  const QString table = w.folder.filePath("data/regdat2.dat");
  QCOMPARE(w.Get<ReportBox>("RichEdit1")->toPlainText(), FileAsShown(report));
  QCOMPARE(w.Get<ReportBox>("RichEdit2")->toPlainText(), FileAsShown(table));
  QVERIFY(FileAsShown(report).startsWith(
      " CALCULUL POLINOMULUI DE REGRESIE  \n\nAbaterea standard = "));
  QVERIFY(FileAsShown(report).contains("          a3 = "));
  QVERIFY(FileAsShown(table).startsWith("Nr.       Y"));
  QCOMPARE(FileAsShown(table).count('\n'), 3 + 6 + 1);
  QCOMPARE(w.Focused(), w.Btn("Button3"));  // the computation moves no focus
  pages->ShowPage(w.Get("TabSheet1"));
  QCOMPARE(w.Focused(), w.Btn("Button2"));
}

void ComputationTest::secondComputationGivesSameFilesAndDisplay() {
  Window w;
  Validated(w, w.WriteFile("t.txt", kProcessTable));
  w.Click("Button3");
  const QString first1 = FileAsShown("regdat1.dat");
  const QString first2 = FileAsShown("regdat2.dat");
  w.Click("Button3");
  QCOMPARE(FileAsShown("regdat1.dat"), first1);
  QCOMPARE(FileAsShown("regdat2.dat"), first2);
  QCOMPARE(w.Get<ReportBox>("RichEdit1")->toPlainText(), first1);
  QCOMPARE(w.Get<ReportBox>("RichEdit2")->toPlainText(), first2);
}

void ComputationTest::disabledPageShownMovesNoFocusAndTakesNoClick() {
  Window w;
  w.UpToEditors(w.WriteFile("t.txt", kProcessTable), "4", "3");
  w.Get<PageControl>("PageControl1")->ShowPage(w.Get("TabSheet2"));
  // The editor that had the focus is hidden with its page; the rule gives
  // the focus to nothing on the disabled page.
  QVERIFY(!w.Get("TabSheet2")->isAncestorOf(w.Focused()));
  w.Click("Button3");
  QTest::keyClick(w.Btn("Button3"), Qt::Key_Space);
  QVERIFY(!QFile::exists("regdat1.dat") && !QFile::exists("regdat2.dat"));
  QVERIFY(w.prompts.boxes.empty());
}

// A report file that cannot be written (a folder under its name) stops the
// fit with the error box, and the boxes keep the reports shown before.
void ComputationTest::fitErrorKeepsWhatTheBoxesShowed() {
  Window w;
  Validated(w, w.WriteFile("t.txt", kProcessTable));
  w.Click("Button3");
  const QString shown1 = w.Get<ReportBox>("RichEdit1")->toPlainText();
  const QString shown2 = w.Get<ReportBox>("RichEdit2")->toPlainText();
  QVERIFY(QFile::remove("regdat1.dat") && QDir().mkdir("regdat1.dat"));
  w.Click("Button3");
  QCOMPARE(w.prompts.Errors(), QStringList{"File access denied.\nEste un director, nu un fisier."});
  QVERIFY(w.prompts.Messages().isEmpty());
  QCOMPARE(w.Get<ReportBox>("RichEdit1")->toPlainText(), shown1);
  QCOMPARE(w.Get<ReportBox>("RichEdit2")->toPlainText(), shown2);
}

void ComputationTest::emptyingAnEditorClearsBoxesButKeepsFiles() {
  Window w;
  Validated(w, w.WriteFile("t.txt", kProcessTable));
  w.Click("Button3");
  QVERIFY(!w.Get<ReportBox>("RichEdit2")->toPlainText().isEmpty());
  w.Empty(w.Editor(2));
  QVERIFY(w.Get<ReportBox>("RichEdit1")->toPlainText().isEmpty());
  QVERIFY(w.Get<ReportBox>("RichEdit2")->toPlainText().isEmpty());
  QVERIFY(!w.Get("TabSheet2")->isEnabled() && !w.Btn("Button3")->isEnabled());
  QVERIFY(!w.Box("Edit48")->isEnabled() && !w.Btn("Button6")->isEnabled());
  for (int k = 1; k <= 3; ++k) QVERIFY(w.Mirror(k)->isHidden());
  QVERIFY(QFile::exists("regdat1.dat") && QFile::exists("regdat2.dat"));
}

QTEST_MAIN(ComputationTest)
// The window stays painted and answers while it waits (through the
// prompts, whose box has "Renunta"); giving up ends the run with the files
// and the boxes as they were, and the next run goes through.
void ComputationTest::aFolderHeldByAnotherRunIsWaitedForUntilTheUserGivesUp() {
  Window w;
  Validated(w, w.WriteFile("t.txt", kProcessTable));
  w.Click("Button3");
  const QString report = FileAsShown("regdat1.dat");
  const QString table = FileAsShown("regdat2.dat");
  {
    const HeldFolder other(".");
    QVERIFY(other.Held());
    w.prompts.giveUpAfter = 0.2;
    w.Click("Button3");
    const QString folder = QDir::current().absolutePath();
    QCOMPARE(w.prompts.Errors(),
             QStringList{QString::fromStdString(FolderWaitCancelledMessage(folder.toStdString()))});
    QVERIFY(!w.prompts.waitedFolders.isEmpty());
    QCOMPARE(w.prompts.waitedFolders.first(), folder);
    QCOMPARE(w.prompts.waitsEnded, 1);
    QCOMPARE(FileAsShown("regdat1.dat"), report);
    QCOMPARE(FileAsShown("regdat2.dat"), table);
    QCOMPARE(w.Get<ReportBox>("RichEdit1")->toPlainText(), report);
  }
  w.prompts.Forget();
  w.Click("Button3");
  QVERIFY(w.prompts.boxes.empty());
  QCOMPARE(w.prompts.waitsEnded, 1);
}

#include "computation_test.moc"
