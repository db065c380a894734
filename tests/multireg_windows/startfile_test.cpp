// SPDX-License-Identifier: GPL-3.0-or-later
// A file named on the command line goes through the steps of a file chosen
// in the dialog: the same state, messages and resets.
#include "expectedtexts.h"
#include "windowfixture.h"

namespace {

const QString kInvalidFile = kRefusedDataFileText;

// What a user sees of the data page, and every box shown. (Clicking the
// file button also gives it the focus, so the focus is compared apart.)
QStringList Shown(const Window& w) {
  QStringList shown{QDir::currentPath()};
  for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit26", "Edit27"})
    shown << w.Box(name)->text() + (w.Box(name)->isHidden() ? " hidden" : "");
  shown << (w.Get("TabSheet2")->isEnabled() ? "computation enabled" : "computation locked");
  for (const FakePrompts::Box& box : w.prompts.boxes)
    shown << (box.isError ? "error: " : "message: ") + box.text;
  return shown;
}

}  // namespace

class StartFileTest : public QObject {
  Q_OBJECT
 private slots:
  void sameAsTheDialog_data();
  void sameAsTheDialog();
};

void StartFileTest::sameAsTheDialog_data() {
  QTest::addColumn<QByteArray>("contents");  // empty: no such file
  QTest::addColumn<QString>("message");
  QTest::newRow("good") << kProcessTable << "";
  QTest::newRow("refused") << QByteArray("1;2;3\n") << kInvalidFile;
  QTest::newRow("missing") << QByteArray() << QString("error: ") + kFileNotFoundBox;
}

void StartFileTest::sameAsTheDialog() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, message);
  // Each window first holds a computation on another table.
  Window byDialog;
  Window byName;
  for (Window* w : {&byDialog, &byName}) {
    w->UpToEditors(w->WriteTable("first.txt", 8, 4), "4", "2");
    w->FillEditors({"1", "2"});
    w->Click("Button6");
    w->Click("Button3");
    QVERIFY(w->prompts.boxes.empty());
    QVERIFY(QDir(w->folder.path()).mkdir("sub"));
    if (!contents.isEmpty()) w->WriteFile("sub/table.txt", contents);
    QDir::setCurrent(QDir::tempPath());
  }
  byDialog.Choose(byDialog.folder.filePath("sub/table.txt"));
  const int asks = byName.prompts.asks;
  byName.form->OpenGivenFile(byName.folder.filePath("sub/table.txt"));

  QStringList expected = Shown(byDialog);
  expected.replaceInStrings(byDialog.folder.path(), byName.folder.path());
  QCOMPARE(Shown(byName), expected);
  QCOMPARE(byName.prompts.asks, asks);
  QCOMPARE(QDir::currentPath(), QDir(byName.folder.filePath("sub")).canonicalPath());
  if (message.isEmpty()) {
    QVERIFY(byName.prompts.boxes.empty());
    QCOMPARE(byName.Box("Edit2")->text(), QString("6"));
    QCOMPARE(byName.Focused(), byName.Box("Edit4"));
  } else {
    QCOMPARE(Shown(byName).last(), message.startsWith("error: ") ? message : "message: " + message);
  }
}

QTEST_MAIN(StartFileTest)
#include "startfile_test.moc"
