// SPDX-License-Identifier: GPL-3.0-or-later
// What multireg keeps of a selection as a file comes in again (what both
// windows do alike as a file comes in is in tests/windows/opening_test.cpp):
// F5 reads the file again and keeps the output index, the number of
// inputs, the inputs and their validation where they still fit the new
// table; an import's header names the inputs.
#include <QLabel>

#include "tests/multireg_windows/windowfixture.h"
#include "tests/support/scratchsettings.h"
#include "toolkit/controls/statspanel.h"
#include "toolkit/pages/predictionpage.h"

namespace {

// A file that cannot be opened gives "(missing)" and not an empty array, so a failed comparison
// tells a missing file from an empty one.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

}  // namespace

// Qt Test pairs reloadKeepsWhatStillFits with its _data slot by name and runs it once per row,
// each time with a new Window.
class KeptSelectionTest : public QObject {
  Q_OBJECT
 private slots:
  void reloadKeepsWhatStillFits_data();
  void reloadKeepsWhatStillFits();
  void headerNamesLabelTheInputs();

 private:
  // A member, so it is there before the first Window of a test is made and outlives the last one.
  ScratchSettings settings_;
};

void KeptSelectionTest::reloadKeepsWhatStillFits_data() {
  QTest::addColumn<int>("newParams");  // the table first has 5
  QTest::addColumn<QString>("output");
  QTest::addColumn<bool>("outputConfirmed");
  QTest::addColumn<QStringList>("inputs");  // empty: no number of inputs typed
  QTest::addColumn<bool>("countConfirmed");
  QTest::addColumn<bool>("validated");
  QTest::addColumn<QStringList>("shown");
  // Text of the box that the reload itself raises when input 2 has lost its column.
  const QString missing2 = "message: Introduceti valoarea index-ului intrarii 2.";
  // The last list holds Edit2, Edit3, Edit4, Edit26, Edit5, Edit27, editors 1 to 4, the state of
  // TabSheet2 and then any boxes. Editor 4 shows 5 though only three inputs are given: with output
  // 4 confirmed the editors stand at the other columns, 1, 2, 3, 5.
  QTest::newRow("the same columns, validated")
      << 5 << "4" << true << QStringList{"1", "2", "3"} << true << true
      << QStringList{"9", "5", "4", "4", "3", "3", "1", "2", "3", "5", "computation enabled"};
  QTest::newRow("more columns, confirmed but not validated")
      << 7 << "4" << true << QStringList{"1", "2"} << true << false
      << QStringList{"9", "7", "4", "4", "2", "2", "1", "2", "3", "5", "computation locked"};
  // Output 4 does not exist among 3 columns, so the output and the number of inputs are emptied
  // and Edit5 is hidden again, while the editors keep their text.
  QTest::newRow("the output column gone")
      << 3 << "4" << true << QStringList{"1", "2"} << true << true
      << QStringList{"9", "3", "", "", " hidden", "", "1", "2", "3", "5", "computation locked"};
  // Output 2 and the count of 2 still fit, but input 4 does not: editor 2 is emptied and the
  // message asks for it. Editors 3 and 4 lie beyond the count and keep 4 and 5.
  QTest::newRow("an input column gone")
      << 3 << "2" << true << QStringList{"1", "4"} << true << true
      << QStringList{"9",     "3", "2", "2", "2", "2", "1", "", "4", "5", "computation locked",
                     missing2};
  // Four inputs cannot come from 3 columns, so the count goes while output 1 stays confirmed.
  QTest::newRow("more inputs than the new table has columns")
      << 3 << "1" << true << QStringList{"2", "3", "4", "5"} << true << true
      << QStringList{"9", "3", "1", "1", "", "", "2", "3", "4", "5", "computation locked"};
  QTest::newRow("the number of inputs typed, not confirmed")
      << 5 << "4" << true << QStringList{"1", "2"} << false << false
      << QStringList{"9", "5", "4", "4", "2", "", "1", "2", "3", "5", "computation locked"};
  // With no output confirmed, no column is left out and the editors stand at 1, 2, 3, 4.
  QTest::newRow("the output index typed, not confirmed")
      << 5 << "3" << false << QStringList{} << false << false
      << QStringList{"9", "5", "3", "", " hidden", "", "1", "2", "3", "4", "computation locked"};
}

void KeptSelectionTest::reloadKeepsWhatStillFits() {
  QFETCH(int, newParams);
  QFETCH(QString, output);
  QFETCH(bool, outputConfirmed);
  QFETCH(QStringList, inputs);
  QFETCH(bool, countConfirmed);
  QFETCH(bool, validated);
  QFETCH(QStringList, shown);
  Window w;
  const QString table = w.WriteTable("table.txt", 24, 5);
  w.Choose(table);
  w.Type("Edit4", output);
  if (outputConfirmed) w.Enter("Edit4");
  // The count typed is the length of the list; an empty list leaves Edit5 alone, which is still
  // hidden in that row.
  if (!inputs.isEmpty()) w.Type("Edit5", QString::number(inputs.size()));
  if (countConfirmed) w.Enter("Edit5");
  if (countConfirmed) w.FillEditors(inputs);
  if (validated) w.Click("Button6");
  // No box may be open yet, so that the boxes listed after F5 come from the reload alone.
  QVERIFY2(w.prompts.boxes.empty(), qPrintable(w.prompts.Messages().join('\n')));
  // The same path now holds 9 rows where it had 24; the "9" expected in Edit2 proves that the file
  // was read again.
  w.WriteTable("table.txt", 9, newParams);

  QTest::keyClick(w.form.get(), Qt::Key_F5);
  QStringList now;
  for (const char* name : {"Edit2", "Edit3", "Edit4", "Edit26", "Edit5", "Edit27"})
    now << w.Box(name)->text() + (w.Box(name)->isHidden() ? " hidden" : "");
  for (int k = 1; k <= 4; ++k) now << w.Editor(k)->text();
  now << (w.Get("TabSheet2")->isEnabled() ? "computation enabled" : "computation locked");
  for (const FakePrompts::Box& box : w.prompts.boxes)
    now << (box.isError ? "error: " : "message: ") + box.text;
  // Boxes are part of the list, so an unexpected one makes it longer and fails the row.
  QCOMPARE(now, shown);
  QCOMPARE(w.Box("Edit1")->text(), table);
}

// The header's names go beside the data file and name the inputs on the
// statistics and prediction pages; a plain data file keeps "x1 (parametrul
// 1)".
void KeptSelectionTest::headerNamesLabelTheInputs() {
  Window w;
  QByteArray text = "Presiune;Debit;Temperatura\r\n";
  // The remainders keep the columns from being plain multiples of each other; the first two rows
  // are 1;2;4 and 2;5;10.
  for (int row = 1; row <= 8; ++row)
    text += QByteArray::number(row) + ";" + QByteArray::number(row * row % 7 + 1) + ";" +
            QByteArray::number(3 * row + row * row % 5) + "\r\n";
  // Both answers must be queued before the click, which uses them up while it runs.
  w.prompts.importAnswers.push_back(true);
  w.prompts.QueueFile(w.WriteFile("names.csv", text));
  w.Click("ImportButton");
  const QString data = QDir(w.folder.path()).filePath("names.dat");
  QCOMPARE(Bytes(data + ".nume"), QByteArray("Presiune\r\nDebit\r\nTemperatura\r\n"));
  QCOMPARE(w.Box("Edit1")->text(), data);
  // Takes the loaded table through output 3, inputs 1 and 2, validation and computation, then
  // looks for the name in the first column of the statistics tables and in the first label of the
  // prediction results. Both must have it.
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
  // The names are looked up beside the data file, and plain.txt has no plain.txt.nume. The text
  // expected next is not part of "Presiune (x1, parametrul 1)", so names left over from the import
  // could not pass for it.
  w.Choose(QDir(w.folder.path()).filePath("plain.txt"));
  QVERIFY(namesShown("x1 (parametrul 1)"));
}

QTEST_MAIN(KeptSelectionTest)
#include "keptselection_test.moc"
