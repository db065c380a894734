// SPDX-License-Identifier: GPL-3.0-or-later
// The recent files and the reload in the polyreg window: a file read in full
// joins the list, an entry opens as if chosen in the dialog, a missing one
// gets the dialog's error and leaves; Ctrl+R and F5 read the file again and
// keep the degree.
#include "recentfiles.h"

#include <QFileInfo>
#include <memory>

#include "activewindow.h"
#include "expectedtexts.h"
#include "forms.h"
#include "scratchsettings.h"

namespace {

const QString kRefused = QString::fromUtf8(
    "Fisierul introdus nu este valid. ATENTIE - pentru crearea fiserului folositi doar "
    "simbolurile: \"0\",.., \"9\", spatiu, \"+\", \"-\" si \".\".");

// The entry of the recent menu for path, as the user picks it.
void PickRecent(Forms& f, const QString& path) {
  emit f.form1.RecentButton->Menu()->aboutToShow();
  for (QAction* action : f.form1.RecentButton->Menu()->actions()) {
    if (action->toolTip() == QDir::toNativeSeparators(path)) return action->trigger();
  }
  QFAIL(qPrintable("not in the recent menu: " + path));
}

void PressReload(Forms& f, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  MakeActiveWindow(&f.form1);
  QTest::keyClick(f.form1.Button2, key, modifiers);
}

}  // namespace

class RecentFilesTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    RecentFiles::Clear();
    forms = std::make_unique<Forms>();
  }
  void cleanup() { forms.reset(); }
  void onlyFilesReadInFullAreListed();
  void anEntryOpensLikeTheDialog();
  void aMissingEntryGetsTheErrorAndLeavesTheList();
  void reloadReadsTheChangedFileAndKeepsTheDegree_data();
  void reloadReadsTheChangedFileAndKeepsTheDegree();
  void reloadTakesARefusedFileOnceMended();
  void reloadWithoutAFileDoesNothing();

 private:
  ScratchSettings settings_;
  std::unique_ptr<Forms> forms;
};

void RecentFilesTest::onlyFilesReadInFullAreListed() {
  forms->Write("a.txt", "1 1\n2 4\n3 9\n");
  forms->Write("bad.txt", "1;1\n");
  forms->Load("a.txt");
  forms->Load("bad.txt");
  forms->Load("missing.txt");
  QCOMPARE(RecentFiles::Files(), QStringList{forms->dir.filePath("a.txt")});
}

void RecentFilesTest::anEntryOpensLikeTheDialog() {
  QVERIFY(QDir(forms->dir.path()).mkdir("sub"));
  forms->Write("sub/points.txt", kFivePoints);
  forms->Write("other.txt", "1 1\n2 4\n3 9\n");
  forms->Load("sub/points.txt");
  forms->Load("other.txt");
  forms->Run("2");
  QVERIFY(!forms->form1.RichEdit2->toPlainText().isEmpty());

  PickRecent(*forms, forms->dir.filePath("sub/points.txt"));
  QVERIFY(forms->prompts.boxes.empty());
  QCOMPARE(forms->form1.Edit1->text(), forms->dir.filePath("sub/points.txt"));
  QCOMPARE(forms->form1.StringGrid1->RowCount(), 6);
  QCOMPARE(forms->form1.StringGrid1->Cell(1, 5), QString("25.1"));
  QVERIFY(forms->form1.RichEdit2->toPlainText().isEmpty());
  QCOMPARE(QDir::currentPath(), QDir(forms->dir.filePath("sub")).canonicalPath());
  QCOMPARE(RecentFiles::Files().front(), forms->dir.filePath("sub/points.txt"));
  QCOMPARE(forms->prompts.asks, 2);  // no dialog for the recent file
}

void RecentFilesTest::aMissingEntryGetsTheErrorAndLeavesTheList() {
  forms->Write("a.txt", "1 1\n2 4\n3 9\n");
  forms->Write("b.txt", kFivePoints);
  forms->Load("a.txt");
  forms->Load("b.txt");
  QVERIFY(QFile::remove(forms->dir.filePath("a.txt")));
  PickRecent(*forms, forms->dir.filePath("a.txt"));
  QCOMPARE(forms->prompts.Errors(), QStringList{kFileNotFoundBox});
  QCOMPARE(RecentFiles::Files(), QStringList{forms->dir.filePath("b.txt")});
}

void RecentFilesTest::reloadReadsTheChangedFileAndKeepsTheDegree_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::newRow("F5") << int(Qt::Key_F5) << int(Qt::NoModifier);
  QTest::newRow("Ctrl+R") << int(Qt::Key_R) << int(Qt::ControlModifier);
}

void RecentFilesTest::reloadReadsTheChangedFileAndKeepsTheDegree() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  forms->Write("points.txt", kFivePoints);
  forms->Load("points.txt");
  forms->Run("3");
  QVERIFY(!forms->form1.RichEdit2->toPlainText().isEmpty());
  forms->Write("points.txt", QByteArray(kFivePoints) + "6 36.2\r\n-1 1.5\r\n");
  QDir::setCurrent(QDir::tempPath());

  PressReload(*forms, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QVERIFY(forms->prompts.boxes.empty());
  QCOMPARE(forms->form1.StringGrid1->RowCount(), 8);
  QCOMPARE(forms->form1.StringGrid1->Cell(0, 7), QString("-1"));
  QCOMPARE(forms->form1.Series4->Count(), 7);
  QCOMPARE(forms->form1.Edit2->text(), QString("3"));
  QVERIFY(forms->form1.RichEdit2->toPlainText().isEmpty());  // the old run's results are gone
  QCOMPARE(QDir::currentPath(), QDir(forms->dir.path()).canonicalPath());
}

void RecentFilesTest::reloadTakesARefusedFileOnceMended() {
  forms->Write("points.txt", "1 2\n3 4\n5,5 6\n");
  forms->Load("points.txt");
  QCOMPARE(forms->prompts.Messages(), QStringList{kRefused});
  forms->Write("points.txt", "1 2\n3 4\n5.5 6\n");
  PressReload(*forms, Qt::Key_F5);
  QCOMPARE(forms->prompts.boxes.size(), size_t(1));
  QCOMPARE(forms->form1.StringGrid1->RowCount(), 4);
  QCOMPARE(forms->form1.Edit1->text(), forms->dir.filePath("points.txt"));
}

void RecentFilesTest::reloadWithoutAFileDoesNothing() {
  PressReload(*forms, Qt::Key_F5);
  QVERIFY(forms->prompts.boxes.empty());
  QVERIFY(forms->form1.Edit1->text().isEmpty());
  QVERIFY(!forms->form1.PageControl1->IsPageEnabled(forms->form1.TabSheet2));
}

QTEST_MAIN(RecentFilesTest)
#include "recentfiles_test.moc"
