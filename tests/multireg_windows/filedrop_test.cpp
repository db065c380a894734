// SPDX-License-Identifier: GPL-3.0-or-later
// A data file dropped on the window: the same steps as one chosen in the
// file-open dialog (which drops are taken is the file drop's own test).
#include "expectedtexts.h"
#include "windowchecks.h"
#include "windowfixture.h"

namespace {

const QString kInvalidFile = kRefusedDataFileText;

// After a computation on a first table, the second table comes by the
// dialog or by a drop.
void ComputeFirst(Window& w) {
  // The first table is 8 by 4 and the second 6 by 5, so a size or result left over from the first
  // would show up in the checks.
  w.Validate(w.WriteTable("first.txt", 8, 4), "4", {"1", "2"});
  w.Click("Button3");
  // A failed QVERIFY returns from this helper alone: the calling test is marked as failed but
  // still runs on.
  QVERIFY(!w.Get<ReportBox>("RichEdit1")->toPlainText().isEmpty());
  QVERIFY(!w.Get<QPlainTextEdit>("StatsLine")->toPlainText().isEmpty());
}

// Both routes take the same path to the file, so the tests can share their checks; target matters
// for a drop alone.
void Bring(Window& w, bool dropped, const QString& path, QWidget* target) {
  if (dropped) {
    Drop(target, *Files({path}));
  } else {
    w.Choose(path);
  }
}

}  // namespace

// Each test brings in a file through Bring or Drop and checks the same boxes and state as for a
// chosen one. The rows with dropped set to false run the dialog as the measure: what holds there
// must hold for the drop.
class FileDropTest : public QObject {
  Q_OBJECT
 private slots:
  void fileLoadsAsIfChosen_data();
  void fileLoadsAsIfChosen();
  void refusedFileAsIfChosen_data();
  void refusedFileAsIfChosen();
  void missingFileEndsWithTheErrorBox();
};

void FileDropTest::fileLoadsAsIfChosen_data() {
  QTest::addColumn<bool>("dropped");
  QTest::addColumn<QString>("target");
  QTest::newRow("dialog") << false << "";
  // A drop may land on the window or on a box inside it; line edits in Qt handle drops themselves,
  // so two of them are tried as well.
  QTest::newRow("dropped on the window") << true << "Form1";
  QTest::newRow("dropped on the path box") << true << "Edit1";
  QTest::newRow("dropped on the output box") << true << "Edit4";
}

void FileDropTest::fileLoadsAsIfChosen() {
  QFETCH(bool, dropped);
  QFETCH(QString, target);
  Window w;
  ComputeFirst(w);
  w.Get<PageControl>("PageControl1")->ShowPage(w.Get("TabSheet1"));
  QVERIFY(QDir(w.folder.path()).mkdir("alta"));
  const QString second = w.WriteTable("alta/second.txt", 6, 5);
  // Moves the current directory away from the test folder, so that the later check can pass
  // through the load alone.
  QDir::setCurrent(QDir::tempPath());
  // The first table may already have used the dialog, so the requests are compared as a
  // difference: one more for the dialog, none for a drop.
  const int asks = w.prompts.asks;
  Bring(w, dropped, second, target == "Form1" ? w.form.get() : w.Get(target));
  QCOMPARE(w.prompts.asks, asks + (dropped ? 0 : 1));
  QVERIFY(w.prompts.boxes.empty());
  QCOMPARE(w.Box("Edit1")->text(), second);
  QCOMPARE(QString::fromStdString(w.state->DataFileName), second);
  QCOMPARE(QDir::currentPath(), QDir(w.folder.filePath("alta")).canonicalPath());
  QCOMPARE(w.Box("Edit2")->text(), QString("6"));
  QCOMPARE(w.Box("Edit3")->text(), QString("5"));
  QCOMPARE(w.state->ParamCount, 5);
  // Edit4 and Edit5 cleared, with the resets they run.
  QCOMPARE(w.Box("Edit4")->text(), QString());
  QCOMPARE(w.Focused(), w.Box("Edit4"));
  QVERIFY(w.Box("Edit5")->isHidden() && w.Editor(1)->isHidden());
  // The computed selection and its results belong to the first table, so the second page is locked
  // and both the report and the statistics are emptied.
  QVERIFY(!w.Get("TabSheet2")->isEnabled());
  QVERIFY(w.Get<ReportBox>("RichEdit1")->toPlainText().isEmpty());
  QVERIFY(w.Get<QPlainTextEdit>("StatsLine")->toPlainText().isEmpty());
}

void FileDropTest::refusedFileAsIfChosen_data() {
  QTest::addColumn<bool>("dropped");
  QTest::newRow("dialog") << false;
  QTest::newRow("dropped") << true;
}

void FileDropTest::refusedFileAsIfChosen() {
  QFETCH(bool, dropped);
  Window w;
  w.Choose(w.WriteTable("good.txt", 4, 5));
  const QString bad = w.WriteFile("bad.txt", "1 2 x\r\n");
  Bring(w, dropped, bad, w.form.get());
  QCOMPARE(w.prompts.Messages(), QStringList{kInvalidFile});
  QCOMPARE(w.Box("Edit1")->text(), QString());
  // As with the dialog, the refused path stays in the state while Edit1 is blank.
  QCOMPARE(QString::fromStdString(w.state->DataFileName), bad);
  QCOMPARE(w.Box("Edit2")->text(), QString("0"));
  QCOMPARE(w.state->ParamCount, 5);  // the earlier table stays loaded
}

void FileDropTest::missingFileEndsWithTheErrorBox() {
  Window w;
  const QString missing = w.folder.filePath("none.txt");
  // The path does not exist, yet the drop is taken: the failure comes from the load, as an error
  // box, and Edit1 stays blank.
  Drop(w.form.get(), *Files({missing}));
  QCOMPARE(w.prompts.Errors(), QStringList{kFileNotFoundBox});
  QCOMPARE(w.Box("Edit1")->text(), QString());
}

QTEST_MAIN(FileDropTest)
#include "filedrop_test.moc"
