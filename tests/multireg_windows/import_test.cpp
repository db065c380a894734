// SPDX-License-Identifier: GPL-3.0-or-later
// A spreadsheet export brought in by "Import...", a drop or the command line:
// the preview, the strict data file beside the export, and that file loaded.
#include <QLabel>

#include "commandline.h"
#include "predictionpage.h"
#include "scratchsettings.h"
#include "statspanel.h"
#include "windowchecks.h"
#include "windowfixture.h"

namespace {

constexpr const char* kExport =
    "Presiune\tDebit\tTemperatura\r\n1,5\t2\t-3,25\r\n# oprire\r\n4\t5,75\t6\r\n7\t8\t9\r\n";
constexpr const char* kStrict = "1.5 2 -3.25\r\n4 5.75 6\r\n7 8 9\r\n";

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
  void headerNamesLabelTheInputs();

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
  Window w;
  const QString source = w.WriteFile("export.csv", kExport);
  w.prompts.importAnswers.push_back(true);
  if (route == "drop") {
    Drop(w.form.get(), *Files({source}));
  } else if (route == "command line") {
    OpenAtStart(*w.form, ReadCommandLine({"multireg", source}, {"multireg", "", ""}));
    QTRY_COMPARE(w.prompts.previews.size(), 1);
  } else {
    w.prompts.QueueFile(source);
    w.Click("ImportButton");
  }
  const QString written = QDir(w.folder.path()).filePath("export.dat");
  QCOMPARE(Bytes(written), QByteArray(kStrict));
  QVERIFY(w.prompts.boxes.empty());
  QCOMPARE(w.prompts.previews.size(), 1);
  const QString preview = w.prompts.previews[0];
  QVERIFY2(preview.contains("Coloane: 3, randuri: 3"), qPrintable(preview));
  QVERIFY2(preview.contains("linia 1 (antet), linia 3 (comentariu)"), qPrintable(preview));
  QVERIFY2(preview.contains("\n1.5  2  -3.25\n"), qPrintable(preview));
  // Loaded as a table chosen in the dialog.
  QCOMPARE(w.Box("Edit1")->text(), written);
  QCOMPARE(w.Box("Edit2")->text(), QString("3"));
  QCOMPARE(w.Box("Edit3")->text(), QString("3"));
  QCOMPARE(QDir::currentPath(), QDir(w.folder.path()).canonicalPath());
}

void ImportTest::refusesWithTheLine() {
  Window w;
  const QString first = w.WriteTable("first.txt", 8, 4);
  w.Choose(first);
  w.prompts.QueueFile(w.WriteFile("bad.csv", "a;b\n1;2\n3;x\n"));
  w.Click("ImportButton");
  QCOMPARE(w.prompts.Errors(),
           QStringList{"Fisierul nu poate fi importat.\nLinia 3: \"x\" nu este un numar."});
  QVERIFY(w.prompts.previews.isEmpty());
  QVERIFY(!QFileInfo::exists(QDir(w.folder.path()).filePath("bad.dat")));
  QCOMPARE(w.Box("Edit1")->text(), first);
  QCOMPARE(w.Box("Edit3")->text(), QString("4"));
}

// "Nu" to replacing offers the existing file: "Nu" again leaves the window
// as it was, "Da" opens that file unchanged; "Da" to replacing writes it.
void ImportTest::asksBeforeReplacing() {
  Window w;
  const QString source = w.WriteFile("export.csv", kExport);
  const QString existing = w.WriteFile("export.dat", "1 2\r\n3 4\r\n");
  const QStringList questions{QString("Fisierul \"%1\" exista deja. Il inlocuiti?").arg(existing),
                              QString("Se deschide fisierul existent \"%1\"?").arg(existing)};
  w.prompts.importAnswers = {true, true, true};
  w.prompts.yesNoAnswers = {false, false, false, true, true};
  w.prompts.QueueFile(source);
  w.Click("ImportButton");
  QCOMPARE(w.prompts.questions, questions);
  QCOMPARE(Bytes(existing), QByteArray("1 2\r\n3 4\r\n"));
  QVERIFY(w.Box("Edit1")->text().isEmpty());

  w.prompts.QueueFile(source);
  w.Click("ImportButton");
  QCOMPARE(w.prompts.questions, questions + questions);
  QCOMPARE(Bytes(existing), QByteArray("1 2\r\n3 4\r\n"));
  QCOMPARE(w.Box("Edit1")->text(), existing);
  QCOMPARE(w.Box("Edit3")->text(), QString("2"));

  w.prompts.QueueFile(source);
  w.Click("ImportButton");
  QCOMPARE(Bytes(existing), QByteArray(kStrict));
  QCOMPARE(w.Box("Edit1")->text(), existing);
  QCOMPARE(w.prompts.importAsks, 3);
  QVERIFY(w.prompts.boxes.empty());
}

// The header's names go beside the data file and name the inputs on the
// statistics and prediction pages; a plain data file keeps "x1 (parametrul
// 1)".
void ImportTest::headerNamesLabelTheInputs() {
  Window w;
  QByteArray text = "Presiune;Debit;Temperatura\r\n";
  for (int row = 1; row <= 8; ++row)
    text += QByteArray::number(row) + ";" + QByteArray::number(row * row % 7 + 1) + ";" +
            QByteArray::number(3 * row + row * row % 5) + "\r\n";
  w.prompts.importAnswers.push_back(true);
  w.prompts.QueueFile(w.WriteFile("names.csv", text));
  w.Click("ImportButton");
  const QString data = QDir(w.folder.path()).filePath("names.dat");
  QCOMPARE(Bytes(data + ".nume"), QByteArray("Presiune\r\nDebit\r\nTemperatura\r\n"));
  QCOMPARE(w.Box("Edit1")->text(), data);
  auto namesShown = [&](const QString& name) {
    w.Type("Edit4", "3");
    w.Enter("Edit4");
    w.Type("Edit5", "2");
    w.Enter("Edit5");
    w.FillEditors({"1", "2"});
    w.Click("Button6");
    w.Click("Button3");
    auto* page = w.Get<StatsPanel>("StatsPage");
    QString cells;
    for (TextGrid* table : page->Tables())
      for (int row = 0; row < table->RowCount(); ++row) cells += table->Cell(0, row) + "|";
    auto* prediction = w.Get<PredictionPage>("TabSheet4");
    const QString legend = prediction->Results->findChildren<QLabel*>().value(0)->text();
    return cells.contains(name) && legend.contains(name);
  };
  QVERIFY(namesShown("Presiune (x1, parametrul 1)"));
  // The same numbers without their names file.
  QFile::copy(data, QDir(w.folder.path()).filePath("plain.txt"));
  w.Choose(QDir(w.folder.path()).filePath("plain.txt"));
  QVERIFY(namesShown("x1 (parametrul 1)"));
}

QTEST_MAIN(ImportTest)
#include "import_test.moc"
