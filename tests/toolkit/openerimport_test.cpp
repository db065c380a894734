// SPDX-License-Identifier: GPL-3.0-or-later
// A spreadsheet export brought into a window by "Import...", a drop or the
// command line, for each program's import: the preview, the strict data
// file beside the export, the questions before replacing one, and the data
// file loaded as if chosen in the dialog.
#include <QDir>
#include <QtTest>

#include "tests/support/openerwindow.h"
#include "tests/support/scratchsettings.h"
#include "tests/support/windowchecks.h"

namespace {

// Runs whole imports against an Opening, which holds a window, a folder and scripted prompts. A
// test queues its answers first, starts the import, then reads the preview, the error boxes, the
// questions, the written .dat file and the window's log. The order matters because the import asks
// its questions while it runs. Both import targets go through the same steps, and a refused or
// cancelled import must leave no data file and no new entry in the log.
constexpr const char* kGood = "1 2\n3 4\n";

// A polyreg export: a header, a comment, decimal commas and a blank line.
constexpr const char* kPointsExport =
    "Timp;Valoare\r\n# proba 1\r\n1;2,1\r\n2;3,9\r\n\r\n3;9,25\r\n";
// What the export above must become: header, comment and blank line gone, decimal commas turned
// into points, one space between values, CR LF after each row.
constexpr const char* kPointsStrict = "1 2.1\r\n2 3.9\r\n3 9.25\r\n";
// A multireg export: tab separated, a header and a comment.
constexpr const char* kTableExport =
    "Presiune\tDebit\tTemperatura\r\n1,5\t2\t-3,25\r\n# oprire\r\n4\t5,75\t6\r\n7\t8\t9\r\n";
constexpr const char* kTableStrict = "1.5 2 -3.25\r\n4 5.75 6\r\n7 8 9\r\n";

// Any name other than "polyreg" gets the table import, so a mistyped program in a data row would
// not be noticed here.
ImportTarget Target(const QString& program) {
  return program == "polyreg" ? kPointsImport : kTableImport;
}

}  // namespace

// Each test builds its own Opening, so files, answers and log entries do not pass from one test to
// the next.
class OpenerImportTest : public QObject {
  Q_OBJECT
 private slots:
  void importsThroughEveryWay_data();
  void importsThroughEveryWay();
  void previewCountsManySkippedLines();
  void refusedImportKeepsTheWindow_data();
  void refusedImportKeepsTheWindow();
  void asksBeforeReplacing_data();
  void asksBeforeReplacing();
  void cancelledPreviewWritesNothing();
  void aWideExportAsksWhichColumnsAreXAndY();
  void aLongExportStopsAtTheHundredthPointAndSaysSo();

 private:
  ScratchSettings settings_;
};

void OpenerImportTest::importsThroughEveryWay_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<QString>("way");
  QTest::addColumn<QByteArray>("source");
  QTest::addColumn<QByteArray>("written");
  QTest::addColumn<QStringList>("inPreview");
  const QStringList points{"Coloane: 2, randuri: 3",
                           "linia 1 (antet), linia 2 (comentariu), linia 5 (linie goala)",
                           "\n3  9.25\n"};
  const QStringList table{"Coloane: 3, randuri: 3", "linia 1 (antet), linia 3 (comentariu)",
                          "\n1.5  2  -3.25\n"};
  // The command line as the desktop entry's "Open with" passes it.
  for (const char* way : {"button", "drop", "command line"}) {
    // The same source and the same result for each way in: how the export arrives must not change
    // what is written.
    QTest::addRow("polyreg, %s", way)
        << "polyreg" << way << QByteArray(kPointsExport) << QByteArray(kPointsStrict) << points;
    QTest::addRow("multireg, %s", way)
        << "multireg" << way << QByteArray(kTableExport) << QByteArray(kTableStrict) << table;
  }
}

void OpenerImportTest::importsThroughEveryWay() {
  QFETCH(QString, program);
  QFETCH(QString, way);
  QFETCH(QByteArray, source);
  QFETCH(QByteArray, written);
  QFETCH(QStringList, inPreview);
  Opening o(Target(program));
  const QString exported = o.Write("export.csv", source);
  // Queued before the import starts, since the preview is answered while the import runs.
  o.prompts.importAnswers.push_back(true);
  if (way == "drop") {
    Drop(o.window.pathBox, *Files({exported}));
  } else if (way == "command line") {
    o.StartWith(exported);
    // The file from the command line is handled later, from the event loop, so the test waits for
    // its preview; the other two ways need no wait here.
    QTRY_COMPARE(o.prompts.previews.size(), 1);
  } else {
    o.prompts.QueueFile(exported);
    o.window.importButton->click();
  }
  // The data file takes the export's name with .dat and lies in the same folder.
  QCOMPARE(Bytes(o.Path("export.dat")), written);
  QVERIFY(o.prompts.boxes.empty());
  QCOMPARE(o.prompts.previews.size(), 1);
  // Only these parts are looked for, so other wording in the preview may change without breaking
  // the test.
  for (const QString& part : inPreview)
    QVERIFY2(o.prompts.previews[0].contains(part), qPrintable(o.prompts.previews[0]));
  // Loaded as a file chosen in the dialog.
  QCOMPARE(o.window.log, QStringList{o.Opened("export.dat")});
  QCOMPARE(QDir::currentPath(), o.Folder());
  // The list of recent files names the data file, so opening it from there needs no second import.
  QCOMPARE(RecentFiles::Files(), QStringList{o.Path("export.dat")});
  QCOMPARE(o.prompts.asks, 0);
  // The reload reads the data file, not the export.
  QTest::keyClick(o.window.fileButton, Qt::Key_F5);
  QCOMPARE(o.window.log.last(), QString("restore "));
  // Entry 0 is the first load and entry 2 the same file opened again by F5; value() gives an empty
  // text, not a crash, if the entry is absent.
  QCOMPARE(o.window.log.value(2), o.Opened("export.dat"));
  // Still one preview: a reload does not repeat the import.
  QCOMPARE(o.prompts.previews.size(), 1);
}

// Many lines left out: their count and the first five, not each of them.
void OpenerImportTest::previewCountsManySkippedLines() {
  Opening o;
  QByteArray text = "x,y\n";
  for (int i = 0; i < 61; ++i) text += "# note\n";
  text += "1,2\n2,3\n";
  o.prompts.QueueFile(o.Write("notes.csv", text));
  o.window.importButton->click();
  QCOMPARE(o.prompts.previews.size(), 1);
  QVERIFY2(o.prompts.previews[0].contains(
               "Sarite: 62 linii: linia 2 (comentariu), linia 3 (comentariu), linia 4 "
               "(comentariu), linia 5 (comentariu), linia 6 (comentariu) si inca 57\n"),
           qPrintable(o.prompts.previews[0]));
}

void OpenerImportTest::refusedImportKeepsTheWindow_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<QByteArray>("source");
  QTest::addColumn<QString>("error");
  QTest::newRow("polyreg") << "polyreg" << QByteArray("x,y\n1,2\n3,4,5\n")
                           << "Fisierul nu poate fi importat.\nLinia 3: 3 valori in loc de 2.";
  QTest::newRow("multireg") << "multireg" << QByteArray("a;b\n1;2\n3;x\n")
                            << "Fisierul nu poate fi importat.\nLinia 3: \"x\" nu este un numar.";
}

void OpenerImportTest::refusedImportKeepsTheWindow() {
  QFETCH(QString, program);
  QFETCH(QByteArray, source);
  QFETCH(QString, error);
  Opening o(Target(program));
  // A good file is loaded first, so that there is something for the refused import to disturb.
  o.Write("first.txt", kGood);
  o.Choose("first.txt");
  o.prompts.QueueFile(o.Write("bad.csv", source));
  o.window.importButton->click();
  QCOMPARE(o.prompts.Errors(), QStringList{error});
  // The export is refused before the preview, so the user is never asked to confirm a file that
  // cannot be read.
  QVERIFY(o.prompts.previews.isEmpty());
  // The rows read before the bad line are not written either.
  QVERIFY(!QFileInfo::exists(o.Path("bad.dat")));
  // The file loaded before stays, and stays the one to reload.
  QCOMPARE(o.window.log, QStringList{o.Opened("first.txt")});
  QCOMPARE(o.window.pathBox->text(), o.Path("first.txt"));
  QTest::keyClick(o.window.fileButton, Qt::Key_F5);
  QCOMPARE(o.window.log.value(2), o.Opened("first.txt"));
}

void OpenerImportTest::asksBeforeReplacing_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<QByteArray>("source");
  QTest::addColumn<QByteArray>("written");
  QTest::newRow("polyreg") << "polyreg" << QByteArray(kPointsExport) << QByteArray(kPointsStrict);
  QTest::newRow("multireg") << "multireg" << QByteArray(kTableExport) << QByteArray(kTableStrict);
}

// "Nu" to replacing offers the existing file: "Nu" again leaves the window
// as it was, "Da" opens that file unchanged; "Da" to replacing writes it.
void OpenerImportTest::asksBeforeReplacing() {
  QFETCH(QString, program);
  QFETCH(QByteArray, source);
  QFETCH(QByteArray, written);
  Opening o(Target(program));
  const QString exported = o.Write("export.csv", source);
  const QString existing = o.Write("export.dat", "5 6\r\n7 8\r\n");
  // In the order they are asked: the second question comes only after "Nu" to the first.
  const QStringList questions{QString("Fisierul \"%1\" exista deja. Il inlocuiti?").arg(existing),
                              QString("Se deschide fisierul existent \"%1\"?").arg(existing)};
  // One confirmed preview for each of the three runs below.
  o.prompts.importAnswers = {true, true, true};
  // Used up in order: the first run takes false, false; the second false, true; the third a single
  // true, since a replaced file needs no second question.
  o.prompts.yesNoAnswers = {false, false, false, true, true};
  o.prompts.QueueFile(exported);
  o.window.importButton->click();
  QCOMPARE(o.prompts.questions, questions);
  QCOMPARE(Bytes(existing), QByteArray("5 6\r\n7 8\r\n"));
  QVERIFY(o.window.log.isEmpty());

  o.prompts.QueueFile(exported);
  o.window.importButton->click();
  // The second run asks both questions again; the earlier refusal is not remembered.
  QCOMPARE(o.prompts.questions, questions + questions);
  QCOMPARE(Bytes(existing), QByteArray("5 6\r\n7 8\r\n"));
  QCOMPARE(o.window.log, QStringList{o.Opened("export.dat")});

  o.prompts.QueueFile(exported);
  o.window.importButton->click();
  QCOMPARE(Bytes(existing), written);
  // The file is loaded again although it was the one already open, because its contents have
  // changed.
  QCOMPARE(o.window.log, (QStringList{o.Opened("export.dat"), o.Opened("export.dat")}));
  QCOMPARE(o.prompts.importAsks, 3);
  QVERIFY(o.prompts.boxes.empty());
}

void OpenerImportTest::cancelledPreviewWritesNothing() {
  Opening o;
  // No answer to the preview is queued, and the test counts on the scripted prompts taking that as
  // a cancel.
  o.prompts.QueueFile(o.Write("export.csv", kPointsExport));
  o.window.importButton->click();
  QCOMPARE(o.prompts.previews.size(), 1);
  QVERIFY(!QFileInfo::exists(o.Path("export.dat")));
  QVERIFY(o.window.log.isEmpty());
  QVERIFY(o.prompts.boxes.empty());
}

// Three columns where polyreg takes two: the user names x and y, a choice
// it cannot take is refused with the reason, and nothing is written.
void OpenerImportTest::aWideExportAsksWhichColumnsAreXAndY() {
  Opening o;
  const QString source = o.Write("wide.csv", "nr,t,v\n1,0.5,12\n2,1.5,14\n3,2.5,17\n");
  o.prompts.columnAnswers = {"1,2,3"};
  o.prompts.QueueFile(source);
  o.window.importButton->click();
  // The first two columns are proposed, whatever their names.
  QCOMPARE(o.prompts.proposedColumns, QStringList{"1,2"});
  QVERIFY2(o.prompts.columnQuestions.first().startsWith("Exportul are 3 coloane, iar polyreg ia 2"),
           qPrintable(o.prompts.columnQuestions.first()));
  QCOMPARE(o.prompts.Errors(),
           QStringList{"Fisierul nu poate fi importat.\nColoanele \"1,2,3\" nu pot fi importate: "
                       "alegeti intre 2 si 2 coloane dintre 1 si 3, de exemplu 1,2."});
  QVERIFY(!QFileInfo::exists(o.Path("wide.dat")));
  QVERIFY(o.window.log.isEmpty());

  // Clears what the refused try left behind, so that the check for no boxes below speaks of the
  // second try alone.
  o.prompts.Forget();
  // Columns count from 1 and a space after the comma is allowed: 2 and 3 are t and v, so the row
  // 1,0.5,12 is written as "0.5 12" without its nr.
  o.prompts.columnAnswers = {"2, 3"};
  o.prompts.importAnswers = {true};
  o.prompts.QueueFile(source);
  o.window.importButton->click();
  QVERIFY(o.prompts.boxes.empty());
  // The names in the preview follow the chosen columns.
  QVERIFY2(o.prompts.previews.last().contains("Nume: t  v"), qPrintable(o.prompts.previews.last()));
  QCOMPARE(Bytes(o.Path("wide.dat")), QByteArray("0.5 12\r\n1.5 14\r\n2.5 17\r\n"));
  QCOMPARE(o.window.log, QStringList{o.Opened("wide.dat")});
}

void OpenerImportTest::aLongExportStopsAtTheHundredthPointAndSaysSo() {
  Opening o;
  QByteArray text = "x;y\r";  // an old Mac export: CR alone ends its lines
  for (int i = 1; i <= 150; ++i)
    text += QByteArray::number(i) + ";" + QByteArray::number(i * 3) + "\r";
  o.prompts.importAnswers = {true};
  o.prompts.QueueFile(o.Write("long.csv", text));
  o.window.importButton->click();
  // Too many points is no error: the cut is told in the preview, and the user can still refuse it
  // there.
  QVERIFY(o.prompts.boxes.empty());
  const QString preview = o.prompts.previews.first();
  QVERIFY2(preview.contains("Coloane: 2, randuri: 100"), qPrintable(preview));
  QVERIFY2(preview.contains("Citirea s-a oprit la linia 102: programul ia cel mult 100 puncte, asa "
                            "ca se importa primele 100."),
           qPrintable(preview));
  // The source has no line feed at all, so each CR LF counted was written by the import, one for
  // each row kept.
  QCOMPARE(Bytes(o.Path("long.dat")).count("\r\n"), 100);
  // The last row is point 100 with its value 100 * 3 = 300, so the first hundred were kept.
  QVERIFY(Bytes(o.Path("long.dat")).endsWith("100 300\r\n"));
  QCOMPARE(o.window.log, QStringList{o.Opened("long.dat")});
}

QTEST_MAIN(OpenerImportTest)
#include "openerimport_test.moc"
