// SPDX-License-Identifier: GPL-3.0-or-later
// Table files with the faults that once showed a wrong result as if it were
// right, through the real window: a failed load leaves the window as a
// refused file does; lines of blanks add no determination; an output of 0 is
// fitted with "-" for its deviation; a row of another count is named; the
// results belong to the selection that made them.
#include "tests/multireg_windows/windowfixture.h"
#include "tests/support/expectedtexts.h"

namespace {

QByteArray Longley() {
  QFile file(QDir(NIST_DIR).filePath("Longley.txt"));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Report(const char* name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : "(missing)";
}

QByteArray Row(int columns, int r) {
  QByteArray line;
  for (int c = 1; c <= columns; ++c) line += QByteArray::number(r * c + c % 3) + " ";
  return line + "\r\n";
}

}  // namespace

class FaultyTablesTest : public QObject {
  Q_OBJECT
 private slots:
  void failedLoadLeavesNoMixture_data();
  void failedLoadLeavesNoMixture();
  void blankLinesAndZeroOutputOnLongley();
  void unevenRowIsNamed();
  void zeroInputColumnIsNamed();
  void resultsBelongToTheirSelection();
};

void FaultyTablesTest::failedLoadLeavesNoMixture_data() {
  QTest::addColumn<QByteArray>("contents");  // null: no such file; "dir": a folder
  QTest::addColumn<QString>("error");
  QByteArray wide;
  for (int c = 1; c <= 51; ++c) wide += QByteArray::number(c) + " ";
  QByteArray tall;
  for (int r = 1; r <= 51; ++r) tall += Row(3, r);
  QTest::newRow("51 columns") << wide + "\r\n"
                              << "Range check error.\nLinia 1 are 51 de numere; programul primeste "
                                 "cel mult 50 de parametri.";
  QTest::newRow("51 rows") << tall
                           << "Range check error.\nFisierul are 51 de determinari; programul "
                              "primeste cel mult 50.";
  QTest::newRow("1.5.2") << QByteArray("1 2 3\n1.5.2 4 5\n")
                         << "Invalid numeric input.\nLinia 2: '1.5.2' nu este un numar.";
  QTest::newRow("empty") << QByteArray("") << "Read beyond end of file.\nFisierul este gol.";
  QTest::newRow("missing") << QByteArray() << kFileNotFoundBox;
  QTest::newRow("folder") << QByteArray("dir")
                          << "File access denied.\nEste un director, nu un fisier.";
}

// After a computation on a 5-column table, a file that fails: the file
// reset, nothing to confirm or compute; the old table stays whole.
void FaultyTablesTest::failedLoadLeavesNoMixture() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, error);
  Window w;
  w.Validate(w.WriteTable("t.txt", 6, 5), "1", {"2", "3"});
  w.Click("Button3");
  QVERIFY(w.prompts.boxes.empty());
  const MultiState before = *w.state;
  const QString path = w.folder.filePath("next.txt");
  if (contents == "dir") {
    QVERIFY(QDir(w.folder.path()).mkdir("next.txt"));
  } else if (!contents.isNull()) {
    w.WriteFile("next.txt", contents);
  }
  w.Choose(path);
  QCOMPARE(w.prompts.Errors(), QStringList{error});
  QCOMPARE(w.Box("Edit1")->text(), QString());
  QCOMPARE(w.Box("Edit2")->text(), QString("0"));
  QCOMPARE(w.Box("Edit3")->text(), QString("0"));
  QVERIFY(w.Box("Edit4")->isHidden() && w.Box("Edit5")->isHidden());
  QVERIFY(!w.Get("TabSheet2")->isEnabled() && !w.Btn("Button3")->isEnabled());
  QCOMPARE(w.Get<ReportBox>("RichEdit1")->toPlainText(), QString());
  QCOMPARE(w.state->RowCount, before.RowCount);
  QCOMPARE(w.state->ParamCount, before.ParamCount);
  QVERIFY(w.state->DataTable == before.DataTable);
}

// Longley with a blank line after its last gives the same reports; with the
// output of its third row set to 0 the run completes, that row's deviation
// "-" in the comparison table.
void FaultyTablesTest::blankLinesAndZeroOutputOnLongley() {
  const QByteArray longley = Longley();
  if (longley.isEmpty()) QSKIP("no reference data in NIST_DIR");
  const QStringList inputs{"2", "3", "4", "5", "6", "7"};
  Window w;
  w.Validate(w.WriteFile("longley.txt", longley), "1", inputs);
  w.Click("Button3");
  const QString report = Report("regdat1.dat");
  const QString table = Report("regdat2.dat");
  w.Validate(w.WriteFile("blank.txt", longley + "\r\n  \r\n"), "1", inputs);
  QCOMPARE(w.Box("Edit2")->text(), QString("16"));
  w.Click("Button3");
  QVERIFY(w.prompts.boxes.empty());
  QCOMPARE(Report("regdat1.dat"), report);
  QCOMPARE(Report("regdat2.dat"), table);

  QList<QByteArray> lines = longley.split('\n');
  lines[2] = "0" + lines[2].mid(lines[2].indexOf(' '));
  w.Validate(w.WriteFile("zero.txt", lines.join('\n') + "\n"), "1", inputs);
  w.Click("Button3");
  QCOMPARE(w.prompts.Errors(), QStringList{});
  const QStringList rows = Report("regdat2.dat").split("\r\n");
  QVERIFY2(rows[5].startsWith("3    0.00000E+0000") && rows[5].endsWith("     -"),
           qPrintable(rows[5]));
  QVERIFY(!rows[4].endsWith("-") && !rows[6].endsWith("-"));
  QVERIFY(w.Get<ReportBox>("RichEdit2")->toPlainText().contains("0.00000E+0000"));
}

void FaultyTablesTest::unevenRowIsNamed() {
  Window w;
  w.Choose(w.WriteFile("short.txt", "1 2 3\n4 5 6\n7 8\n9 10 11\n12 13 14\n"));
  QCOMPARE(w.prompts.Errors(), QStringList{});
  QCOMPARE(w.prompts.Messages().size(), 1);
  QVERIFY2(w.prompts.Messages()[0].startsWith(
               "Atentie: linia 3 are 2 numere, iar prima linie are 3. Determinarile au fost "
               "citite cate 3 numere"),
           qPrintable(w.prompts.Messages()[0]));
  QCOMPARE(w.Box("Edit2")->text(), QString("4"));
}

void FaultyTablesTest::zeroInputColumnIsNamed() {
  Window w;
  w.Validate(w.WriteFile("zeros.txt", "1 0 3\n2 0 5\n4 0 6\n5 0 9\n"), "1", {"3", "2"});
  QCOMPARE(w.prompts.Messages(), QStringList{"Intrarea x2 (parametrul 2) are numai zerouri."});
  QVERIFY(!w.Get("TabSheet2")->isEnabled() && !w.Btn("Button3")->isEnabled());
  w.Click("Button3");
  QCOMPARE(w.prompts.Errors(), QStringList{});
}

// A new output, count or input choice confirmed clears the results of the
// earlier selection; confirming the same selection again keeps them.
void FaultyTablesTest::resultsBelongToTheirSelection() {
  Window w;
  w.Validate(w.WriteTable("t.txt", 8, 5), "1", {"2", "3"});
  w.Click("Button3");
  auto* report = w.Get<ReportBox>("RichEdit1");
  QVERIFY(!report->toPlainText().isEmpty());
  w.Click("Button6");
  QVERIFY(!report->toPlainText().isEmpty());
  w.TypeOver(w.Editor(2), "4");
  w.Click("Button6");
  QCOMPARE(report->toPlainText(), QString());
  QCOMPARE(w.Get<ReportBox>("RichEdit2")->toPlainText(), QString());
  w.Click("Button3");
  QVERIFY(!report->toPlainText().isEmpty());
  w.TypeOver(w.Box("Edit4"), "5");
  w.Enter("Edit4");
  QCOMPARE(report->toPlainText(), QString());
}

QTEST_MAIN(FaultyTablesTest)
#include "faultyfiles_test.moc"
