// SPDX-License-Identifier: GPL-3.0-or-later
// A spreadsheet export brought in by "Import...", a drop or the command line:
// the preview, the strict data file beside the export, and that file loaded.
#include "commandline.h"
#include "forms.h"
#include "scratchsettings.h"
#include "windowchecks.h"

namespace {

constexpr const char* kExport = "Timp;Valoare\r\n# proba 1\r\n1;2,1\r\n2;3,9\r\n\r\n3;9,25\r\n";
constexpr const char* kStrict = "1 2.1\r\n2 3.9\r\n3 9.25\r\n";

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

}  // namespace

class ImportTest : public QObject {
  Q_OBJECT
 private slots:
  void importsHeaderAndDecimalCommas_data();
  void importsHeaderAndDecimalCommas();
  void previewCountsManySkippedLines();
  void refusesWithTheLine();
  void asksBeforeReplacing();
  void cancelledPreviewWritesNothing();
  void aWideExportAsksWhichColumnsAreXAndY();
  void aLongExportStopsAtTheHundredthPointAndSaysSo();

 private:
  ScratchSettings settings_;
};

void ImportTest::importsHeaderAndDecimalCommas_data() {
  QTest::addColumn<QString>("route");
  QTest::newRow("button") << "button";
  QTest::newRow("drop") << "drop";
  // As the desktop entry's "Open with" passes it.
  QTest::newRow("command line") << "command line";
}

void ImportTest::importsHeaderAndDecimalCommas() {
  QFETCH(QString, route);
  Forms f;
  const QString source = f.Write("export.csv", kExport);
  f.prompts.importAnswers.push_back(true);
  if (route == "drop") {
    Drop(f.form1.StringGrid1, *Files({source}));
  } else if (route == "command line") {
    OpenAtStart(f.form1, ReadCommandLine({"polyreg", source}, {"polyreg", "", ""}));
    QTRY_COMPARE(f.prompts.previews.size(), 1);
  } else {
    f.prompts.QueueFile(source);
    f.form1.ImportButton->click();
  }
  const QString written = f.dir.filePath("export.dat");
  QCOMPARE(Bytes(written), QByteArray(kStrict));
  QVERIFY(f.prompts.boxes.empty());
  QCOMPARE(f.prompts.previews.size(), 1);
  const QString preview = f.prompts.previews[0];
  QVERIFY2(preview.contains("Coloane: 2, randuri: 3"), qPrintable(preview));
  QVERIFY2(preview.contains("linia 1 (antet), linia 2 (comentariu), linia 5 (linie goala)"),
           qPrintable(preview));
  QVERIFY2(preview.contains("\n3  9.25\n"), qPrintable(preview));
  // Loaded as a file chosen in the dialog.
  QCOMPARE(f.form1.Edit1->text(), written);
  QCOMPARE(f.form1.StringGrid1->RowCount(), 4);
  QCOMPARE(f.form1.Series4->Count(), 3);
  QVERIFY(f.form1.PageControl1->IsPageEnabled(f.form1.TabSheet2));
  QCOMPARE(QDir::currentPath(), QDir(f.dir.path()).canonicalPath());
}

// Many lines left out: their count and the first five, not each of them.
void ImportTest::previewCountsManySkippedLines() {
  Forms f;
  QByteArray text = "x,y\n";
  for (int i = 0; i < 61; ++i) text += "# note\n";
  text += "1,2\n2,3\n";
  f.prompts.QueueFile(f.Write("notes.csv", text));
  f.form1.ImportButton->click();
  QCOMPARE(f.prompts.previews.size(), 1);
  QVERIFY2(f.prompts.previews[0].contains(
               "Sarite: 62 linii: linia 2 (comentariu), linia 3 (comentariu), linia 4 "
               "(comentariu), linia 5 (comentariu), linia 6 (comentariu) si inca 57\n"),
           qPrintable(f.prompts.previews[0]));
}

void ImportTest::refusesWithTheLine() {
  Forms f;
  f.Write("first.txt", kFivePoints);
  f.Load("first.txt");
  f.prompts.QueueFile(f.Write("bad.csv", "x,y\n1,2\n3,4,5\n"));
  f.form1.ImportButton->click();
  QCOMPARE(f.prompts.Errors(),
           QStringList{"Fisierul nu poate fi importat.\nLinia 3: 3 valori in loc de 2."});
  QVERIFY(f.prompts.previews.isEmpty());
  QVERIFY(!QFileInfo::exists(f.dir.filePath("bad.dat")));
  // The file loaded before stays.
  QCOMPARE(f.form1.Edit1->text(), f.dir.filePath("first.txt"));
  QCOMPARE(f.form1.StringGrid1->RowCount(), 6);
}

// "Nu" to replacing offers the existing file: "Nu" again leaves the window
// as it was, "Da" opens that file unchanged; "Da" to replacing writes it.
void ImportTest::asksBeforeReplacing() {
  Forms f;
  const QString source = f.Write("export.csv", kExport);
  const QString existing = f.Write("export.dat", "5 6\r\n7 8\r\n");
  const QStringList questions{QString("Fisierul \"%1\" exista deja. Il inlocuiti?").arg(existing),
                              QString("Se deschide fisierul existent \"%1\"?").arg(existing)};
  f.prompts.importAnswers = {true, true, true};
  f.prompts.yesNoAnswers = {false, false, false, true, true};
  f.prompts.QueueFile(source);
  f.form1.ImportButton->click();
  QCOMPARE(f.prompts.questions, questions);
  QCOMPARE(Bytes(existing), QByteArray("5 6\r\n7 8\r\n"));
  QVERIFY(f.form1.Edit1->text().isEmpty());

  f.prompts.QueueFile(source);
  f.form1.ImportButton->click();
  QCOMPARE(f.prompts.questions, questions + questions);
  QCOMPARE(Bytes(existing), QByteArray("5 6\r\n7 8\r\n"));
  QCOMPARE(f.form1.Edit1->text(), existing);
  QCOMPARE(f.form1.StringGrid1->RowCount(), 3);

  f.prompts.QueueFile(source);
  f.form1.ImportButton->click();
  QCOMPARE(Bytes(existing), QByteArray(kStrict));
  QCOMPARE(f.form1.Edit1->text(), existing);
  QCOMPARE(f.prompts.importAsks, 3);
  QVERIFY(f.prompts.boxes.empty());
}

void ImportTest::cancelledPreviewWritesNothing() {
  Forms f;
  f.prompts.QueueFile(f.Write("export.csv", kExport));
  f.form1.ImportButton->click();
  QCOMPARE(f.prompts.previews.size(), 1);
  QVERIFY(!QFileInfo::exists(f.dir.filePath("export.dat")));
  QVERIFY(f.form1.Edit1->text().isEmpty());
  QVERIFY(f.prompts.boxes.empty());
}

// Three columns where polyreg takes two: the user names x and y, a choice
// it cannot take is refused with the reason, and nothing is written.
void ImportTest::aWideExportAsksWhichColumnsAreXAndY() {
  Forms f;
  const QString source = f.Write("wide.csv", "nr,t,v\n1,0.5,12\n2,1.5,14\n3,2.5,17\n");
  f.prompts.columnAnswers = {"1,2,3"};
  f.prompts.QueueFile(source);
  f.form1.ImportButton->click();
  QCOMPARE(f.prompts.proposedColumns, QStringList{"1,2"});
  QVERIFY2(f.prompts.columnQuestions.first().startsWith("Exportul are 3 coloane, iar polyreg ia 2"),
           qPrintable(f.prompts.columnQuestions.first()));
  QCOMPARE(f.prompts.Errors(),
           QStringList{"Fisierul nu poate fi importat.\nColoanele \"1,2,3\" nu pot fi importate: "
                       "alegeti intre 2 si 2 coloane dintre 1 si 3, de exemplu 1,2."});
  QVERIFY(!QFileInfo::exists(f.dir.filePath("wide.dat")));

  f.prompts.Forget();
  f.prompts.columnAnswers = {"2, 3"};
  f.prompts.importAnswers = {true};
  f.prompts.QueueFile(source);
  f.form1.ImportButton->click();
  QVERIFY(f.prompts.boxes.empty());
  QVERIFY2(f.prompts.previews.last().contains("Nume: t  v"), qPrintable(f.prompts.previews.last()));
  QCOMPARE(Bytes(f.dir.filePath("wide.dat")), QByteArray("0.5 12\r\n1.5 14\r\n2.5 17\r\n"));
  QCOMPARE(f.form1.StringGrid1->RowCount(), 4);
}

void ImportTest::aLongExportStopsAtTheHundredthPointAndSaysSo() {
  Forms f;
  QByteArray text = "x;y\r";  // an old Mac export: CR alone ends its lines
  for (int i = 1; i <= 150; ++i)
    text += QByteArray::number(i) + ";" + QByteArray::number(i * 3) + "\r";
  const QString source = f.Write("long.csv", text);
  f.prompts.importAnswers = {true};
  f.prompts.QueueFile(source);
  f.form1.ImportButton->click();
  QVERIFY(f.prompts.boxes.empty());
  const QString preview = f.prompts.previews.first();
  QVERIFY2(preview.contains("Coloane: 2, randuri: 100"), qPrintable(preview));
  QVERIFY2(preview.contains("Citirea s-a oprit la linia 102: programul ia cel mult 100 puncte, asa "
                            "ca se importa primele 100."),
           qPrintable(preview));
  QCOMPARE(f.form1.StringGrid1->RowCount(), 101);
}

QTEST_MAIN(ImportTest)
#include "import_test.moc"
