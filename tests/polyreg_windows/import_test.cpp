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
  void refusesWithTheLine();
  void asksBeforeReplacing();
  void cancelledPreviewWritesNothing();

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

void ImportTest::asksBeforeReplacing() {
  Forms f;
  const QString source = f.Write("export.csv", kExport);
  const QString existing = f.Write("export.dat", "5 6\r\n");
  f.prompts.importAnswers = {true, true};
  f.prompts.yesNoAnswers = {false, true};
  f.prompts.QueueFile(source);
  f.form1.ImportButton->click();
  QCOMPARE(f.prompts.questions,
           QStringList{QString("Fisierul \"%1\" exista deja. Il inlocuiti?").arg(existing)});
  QCOMPARE(Bytes(existing), QByteArray("5 6\r\n"));
  QVERIFY(f.form1.Edit1->text().isEmpty());

  f.prompts.QueueFile(source);
  f.form1.ImportButton->click();
  QCOMPARE(f.prompts.questions.size(), 2);
  QCOMPARE(Bytes(existing), QByteArray(kStrict));
  QCOMPARE(f.form1.Edit1->text(), existing);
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

QTEST_MAIN(ImportTest)
#include "import_test.moc"
