// SPDX-License-Identifier: GPL-3.0-or-later
// A file named on the command line (or dropped) goes through the steps of a
// file chosen in the dialog: the same state, messages and clearing.
#include <memory>

#include "expectedtexts.h"
#include "forms.h"

namespace {

const QString kRefused = kRefusedDataFileText;

// What a user sees of the data page and of the last run's results.
QStringList Shown(const Forms& f) {
  QStringList shown{f.form1.Edit1->text(),
                    f.form1.Edit2->text(),
                    f.form1.RichEdit2->toPlainText(),
                    QString::number(f.form1.StringGrid1->RowCount()),
                    QString::number(f.form1.Series4->Count()),
                    f.form1.PageControl1->IsPageEnabled(f.form1.TabSheet2) ? "enabled" : "locked",
                    QDir::currentPath()};
  for (int row = 0; row < f.form1.StringGrid1->RowCount(); ++row)
    shown << f.form1.StringGrid1->Cell(0, row) + " " + f.form1.StringGrid1->Cell(1, row);
  for (const FakePrompts::Box& box : f.prompts.boxes)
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
  QTest::addColumn<bool>("isError");
  QTest::newRow("refused") << QByteArray("1 2\n3 4\n5,5 6\n") << kRefused << false;
  QTest::newRow("good") << QByteArray(kFivePoints) << "" << false;
  QTest::newRow("missing") << QByteArray() << kFileNotFoundBox << true;
}

void StartFileTest::sameAsTheDialog() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, message);
  QFETCH(bool, isError);
  // Each window first holds a run on another file in another folder.
  Forms byDialog;
  Forms byName;
  for (Forms* f : {&byDialog, &byName}) {
    f->Write("first.txt", "1 1\n2 4\n3 9.5\n4 16\n");
    f->Load("first.txt");
    f->Run("2");
    QVERIFY(f->prompts.boxes.empty());
    QVERIFY(QDir(f->dir.path()).mkdir("sub"));
    if (!contents.isEmpty()) f->Write("sub/data.txt", contents);
    QDir::setCurrent(QDir::tempPath());
  }
  byDialog.prompts.QueueFile(byDialog.dir.filePath("sub/data.txt"));
  byDialog.form1.Button2->click();
  const int asks = byName.prompts.asks;
  byName.form1.OpenGivenFile(byName.dir.filePath("sub/data.txt"));

  QStringList expected = Shown(byDialog);
  expected.replaceInStrings(byDialog.dir.path(), byName.dir.path());
  QCOMPARE(Shown(byName), expected);
  QCOMPARE(byName.prompts.asks, asks);
  if (message.isEmpty()) {
    QVERIFY(byName.prompts.boxes.empty());
    QCOMPARE(byName.form1.StringGrid1->RowCount(), 6);
    QVERIFY(byName.form1.Edit2->text().isEmpty());
  } else {
    QCOMPARE(byName.prompts.boxes.size(), size_t(1));
    QCOMPARE(byName.prompts.boxes[0].isError, isError);
    QCOMPARE(byName.prompts.boxes[0].text, message);
  }
  QCOMPARE(QDir::currentPath(), QDir(byName.dir.filePath("sub")).canonicalPath());
}

QTEST_MAIN(StartFileTest)
#include "startfile_test.moc"
