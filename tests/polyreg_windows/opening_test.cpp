// SPDX-License-Identifier: GPL-3.0-or-later
// The ways a data file comes into the polyreg window, through the real
// window (the opener's own test has every case): a drop, a recent file and
// the command line show what the dialog shows, a reload keeps the degree,
// and an export comes in through the import.
#include <memory>

#include "tests/polyreg_windows/forms.h"
#include "tests/support/activewindow.h"
#include "tests/support/expectedtexts.h"
#include "tests/support/scratchsettings.h"
#include "tests/support/windowchecks.h"
#include "toolkit/files/commandline.h"
#include "toolkit/files/recentfiles.h"

namespace {

// What a user sees of the data page and of the last run's results.
QStringList Shown(const Forms& f) {
  // Everything goes into one flat list of strings, so two windows are compared in a single check
  // and a difference shows up as the first unequal entry.
  QStringList shown{f.form1.Edit1->text(),
                    f.form1.Edit2->text(),
                    f.form1.RichEdit2->toPlainText(),
                    QString::number(f.form1.StringGrid1->RowCount()),
                    QString::number(f.form1.Series4->Count()),
                    QString::number(f.form2.Series3->Count()),
                    AllCellsEmpty(*f.form1.StringGrid2) ? "no results" : "results",
                    f.form1.PageControl1->IsPageEnabled(f.form1.TabSheet2) ? "enabled" : "locked",
                    QDir::currentPath()};
  for (int row = 0; row < f.form1.StringGrid1->RowCount(); ++row)
    shown << f.form1.StringGrid1->Cell(0, row) + " " + f.form1.StringGrid1->Cell(1, row);
  // The prefix keeps the kind of box in the comparison: the same text shown as an error and as a
  // message does not count as equal.
  for (const FakePrompts::Box& box : f.prompts.boxes)
    shown << (box.isError ? "error: " : "message: ") + box.text;
  return shown;
}

// The way is matched by its exact words from the data table. Any string not listed here takes the
// last branch, the command line, so a new way needs a branch of its own.
void Bring(Forms& f, const QString& way, const QString& path) {
  if (way == "dialog") {
    f.prompts.QueueFile(path);
    f.form1.Button2->click();
  } else if (way == "dropped on the chart") {
    // The drop is the window's wherever it lands.
    Drop(f.form1.Chart1->viewport(), *Files({path}));
  } else if (way == "dropped on the path box") {
    Drop(f.form1.Edit1, *Files({path}));
  } else if (way == "recent") {
    RecentFiles::Add(path);
    // The menu is never really opened, so the signal that comes before opening is sent by hand.
    // The path was added just before, which makes it the first entry.
    emit f.form1.RecentButton->Menu()->aboutToShow();
    f.form1.RecentButton->Menu()->actions().front()->trigger();
  } else {
    // The opening may finish later, so the wait ends on either outcome: the path in the box, or
    // one more message than before. A timeout fails the test but returns only from this function.
    const int boxes = int(f.prompts.boxes.size());
    f.form1.Opener->OpenAtStart(ReadCommandLine({"polyreg", path}, {"polyreg", "", ""}));
    QTRY_VERIFY(f.form1.Edit1->text() == path || int(f.prompts.boxes.size()) > boxes);
  }
}

}  // namespace

class OpeningTest : public QObject {
  Q_OBJECT
 private slots:
  // The list of recent files belongs to no window and would carry over from row to row.
  void init() { RecentFiles::Clear(); }
  void sameAsTheDialog_data();
  void sameAsTheDialog();
  void reloadReadsTheChangedFileAndKeepsTheDegree_data();
  void reloadReadsTheChangedFileAndKeepsTheDegree();
  void anExportComesInThroughTheImport();

 private:
  ScratchSettings settings_;
};

void OpeningTest::sameAsTheDialog_data() {
  QTest::addColumn<QString>("way");
  QTest::addColumn<QByteArray>("contents");  // empty: no such file
  // The comma in 5,5 makes the second file a refused one, after two good lines. With two ways, the
  // three files give six rows; the path box and the recent list add one each.
  const QList<QPair<const char*, QByteArray>> files{
      {"good", kFivePoints}, {"refused", "1 2\n3 4\n5,5 6\n"}, {"missing", {}}};
  for (const char* way : {"dropped on the chart", "command line"}) {
    for (const auto& [name, contents] : files) {
      QTest::addRow("%s, %s", way, name) << QString(way) << contents;
    }
  }
  QTest::newRow("dropped on the path box, refused")
      << "dropped on the path box" << QByteArray("1 2\n3 4e1\n");
  QTest::newRow("recent, good") << "recent" << QByteArray(kFivePoints);
}

void OpeningTest::sameAsTheDialog() {
  QFETCH(QString, way);
  QFETCH(QByteArray, contents);
  // Each window first holds a run on another file in another folder.
  Forms byDialog;
  Forms byWay;
  for (Forms* f : {&byDialog, &byWay}) {
    f->Write("first.txt", "1 1\n2 4\n3 9.5\n4 16\n");
    f->Load("first.txt");
    f->Run("2");
    QVERIFY(f->prompts.boxes.empty());
    QVERIFY(QDir(f->dir.path()).mkdir("sub"));
    // Without contents no file is written, but the folder exists, so the missing case is about the
    // file alone.
    if (!contents.isEmpty()) f->Write("sub/data.txt", contents);
    // The current folder is moved away so that the check further down can prove that the opening
    // changed it.
    QDir::setCurrent(QDir::tempPath());
  }
  Bring(byDialog, "dialog", byDialog.dir.filePath("sub/data.txt"));
  // Counted after the first load, which used the dialog itself; the way under test must not open
  // another one.
  const int asks = byWay.prompts.asks;
  Bring(byWay, way, byWay.dir.filePath("sub/data.txt"));

  QStringList expected = Shown(byDialog);
  // The two windows work in different temporary folders, so the paths are made alike before
  // comparing.
  expected.replaceInStrings(byDialog.dir.path(), byWay.dir.path());
  QCOMPARE(Shown(byWay), expected);
  QCOMPARE(byWay.prompts.asks, asks);
  // The folder of the file becomes the current one even when the file is refused or missing. The
  // canonical path is used because the temporary folder may be reached through a link.
  QCOMPARE(QDir::currentPath(), QDir(byWay.dir.filePath("sub")).canonicalPath());
  if (contents == kFivePoints) {
    QVERIFY(byWay.prompts.boxes.empty());
    QCOMPARE(byWay.form1.StringGrid1->RowCount(), 6);
    QCOMPARE(RecentFiles::Files().front(), byWay.dir.filePath("sub/data.txt"));
  } else {
    QCOMPARE(byWay.prompts.boxes.size(), size_t(1));
    QCOMPARE(byWay.prompts.boxes[0].text,
             contents.isEmpty() ? kFileNotFoundBox : kRefusedDataFileText);
    // The state names the chosen file although its points were not taken.
    QCOMPARE(QString::fromStdString(byWay.state.DataFileName), byWay.dir.filePath("sub/data.txt"));
  }
}

void OpeningTest::reloadReadsTheChangedFileAndKeepsTheDegree_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::newRow("F5") << int(Qt::Key_F5) << int(Qt::NoModifier);
  QTest::newRow("Ctrl+R") << int(Qt::Key_R) << int(Qt::ControlModifier);
}

void OpeningTest::reloadReadsTheChangedFileAndKeepsTheDegree() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  Forms f;
  f.Write("points.txt", kFivePoints);
  f.Load("points.txt");
  f.Run("3");
  QVERIFY(!f.form1.RichEdit2->toPlainText().isEmpty());
  // Two more points make 7, and 8 rows with the header; the last one, -1, stands in row 7.
  f.Write("points.txt", QByteArray(kFivePoints) + "6 36.2\r\n-1 1.5\r\n");
  QDir::setCurrent(QDir::tempPath());

  // Qt matches shortcuts only in the active window.
  MakeActiveWindow(&f.form1);
  QTest::keyClick(f.form1.Button2, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QVERIFY(f.prompts.boxes.empty());
  QCOMPARE(f.form1.StringGrid1->RowCount(), 8);
  QCOMPARE(f.form1.StringGrid1->Cell(0, 7), QString("-1"));
  QCOMPARE(f.form1.Series4->Count(), 7);
  // Loading another file empties this box; reading the same file again keeps it.
  QCOMPARE(f.form1.Edit2->text(), QString("3"));
  QVERIFY(f.form1.RichEdit2->toPlainText().isEmpty());  // the old run's results are gone
  QCOMPARE(QDir::currentPath(), QDir(f.dir.path()).canonicalPath());
  // The one dialog is that of the first load: the reload asked for nothing.
  QCOMPARE(f.prompts.asks, 1);
}

void OpeningTest::anExportComesInThroughTheImport() {
  Forms f;
  // The export has semicolons between columns, decimal commas, a remark and a blank line. Only the
  // three number lines become points.
  const QString source =
      f.Write("export.csv", "Timp;Valoare\r\n# proba 1\r\n1;2,1\r\n2;3,9\r\n\r\n3;9,25\r\n");
  // Both answers must be waiting before the click, which runs the whole import.
  f.prompts.importAnswers.push_back(true);
  f.prompts.QueueFile(source);
  f.form1.ImportButton->click();
  QCOMPARE(f.prompts.previews.size(), 1);
  QVERIFY(f.prompts.boxes.empty());
  // The window shows the converted file, written beside the export under the same base name, and
  // not the export itself.
  QCOMPARE(f.form1.Edit1->text(), f.dir.filePath("export.dat"));
  QCOMPARE(f.form1.StringGrid1->RowCount(), 4);
  QCOMPARE(f.form1.StringGrid1->Cell(0, 0), QString("Timp"));
  // 9,25 arrives with a decimal point, and the column titles replace the usual X and Y.
  QCOMPARE(f.form1.StringGrid1->Cell(1, 3), QString("9.25"));
  QCOMPARE(f.form1.Series4->Count(), 3);
  QVERIFY(f.form1.PageControl1->IsPageEnabled(f.form1.TabSheet2));
}

QTEST_MAIN(OpeningTest)
#include "opening_test.moc"
