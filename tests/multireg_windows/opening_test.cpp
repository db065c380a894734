// SPDX-License-Identifier: GPL-3.0-or-later
// The ways a table file comes into the multireg window, through the real
// window (the opener's own test has every case): a drop, a recent file and
// the command line show what the dialog shows; F5 and Ctrl+R read the file
// again and keep the output index, the number of inputs, the inputs and
// their validation where they still fit the new table; an export comes in
// through the import, its header's names labelling the inputs.
#include <QLabel>

#include "tests/multireg_windows/windowfixture.h"
#include "tests/support/expectedtexts.h"
#include "tests/support/scratchsettings.h"
#include "tests/support/windowchecks.h"
#include "toolkit/controls/statspanel.h"
#include "toolkit/files/commandline.h"
#include "toolkit/files/recentfiles.h"
#include "toolkit/pages/predictionpage.h"

namespace {

// What a user sees of the data page and of the last computation, and
// every box shown.
QStringList Shown(const Window& w) {
  // The loaded state stands beside the boxes, so a way that fills the boxes but loads another
  // table still shows a difference.
  QStringList shown{QDir::currentPath(), QString::fromStdString(w.state->DataFileName),
                    QString::number(w.state->ParamCount)};
  // The mark tells an empty box on screen from an empty hidden one. isHidden gives the box's own
  // state; isVisible would also be false whenever its page is not the one shown.
  for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit26", "Edit27"})
    shown << w.Box(name)->text() + (w.Box(name)->isHidden() ? " hidden" : "");
  shown << (w.Editor(1)->isHidden() ? "editors hidden" : "editors shown");
  shown << (w.Get("TabSheet2")->isEnabled() ? "computation enabled" : "computation locked");
  shown << w.Get<ReportBox>("RichEdit1")->toPlainText()
        << w.Get<QPlainTextEdit>("StatsLine")->toPlainText();
  // Boxes come last and in the order they were raised, so their number, kind and wording are
  // compared too.
  for (const FakePrompts::Box& box : w.prompts.boxes)
    shown << (box.isError ? "error: " : "message: ") + box.text;
  return shown;
}

// Brings the file in by the way named in the test row. The window itself is tested before the
// "dropped on " prefix, which would otherwise match it and look for a control called "the window".
// A name that matches no branch is taken as the command line.
void Bring(Window& w, const QString& way, const QString& path) {
  if (way == "dialog") {
    w.Choose(path);
  } else if (way == "dropped on the window") {
    Drop(w.form.get(), *Files({path}));
  } else if (way.startsWith("dropped on ")) {
    // The prefix "dropped on " is 11 characters long, so "dropped on Edit1" leaves "Edit1", the
    // control that receives the drop.
    Drop(w.Get(way.mid(11)), *Files({path}));
  } else if (way == "recent") {
    RecentFiles::Add(path);
    // The menu is never opened here, so the signal it would send just before opening is sent by
    // hand, ahead of taking its first entry.
    emit w.form->RecentButton->Menu()->aboutToShow();
    w.form->RecentButton->Menu()->actions().front()->trigger();
  } else {
    // The file may come in only after OpenAtStart has returned, so the wait ends when the path
    // stands in Edit1 or a new box appears. The second condition is needed for a refused or
    // missing file, which leaves Edit1 empty; counting the boxes beforehand keeps an older one
    // from ending the wait.
    const size_t boxes = w.prompts.boxes.size();
    w.form->Opener->OpenAtStart(ReadCommandLine({"multireg", path}, {"multireg", "", ""}));
    QTRY_VERIFY(w.Box("Edit1")->text() == path || w.prompts.boxes.size() > boxes);
  }
}

// "(missing)" stands for a file that cannot be opened, which an empty array would not tell from an
// empty file.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

}  // namespace

class OpeningTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls init before each test and each data row, so no row finds the recent files of an
  // earlier one.
  void init() { RecentFiles::Clear(); }
  void sameAsTheDialog_data();
  void sameAsTheDialog();
  void reloadKeepsWhatStillFits_data();
  void reloadKeepsWhatStillFits();
  void ctrlRReloadsToo();
  void anExportComesInThroughTheImport();
  void headerNamesLabelTheInputs();

 private:
  // Shared by the tests of this class, which is why init has to clear the recent files between
  // them.
  ScratchSettings settings_;
};

void OpeningTest::sameAsTheDialog_data() {
  QTest::addColumn<QString>("way");
  QTest::addColumn<QByteArray>("contents");  // empty: no such file
  // The refused and missing files run for two ways only, giving six rows named like "command line,
  // refused"; the three rows added after the loops use the good table alone.
  const QList<QPair<const char*, QByteArray>> files{
      {"good", kProcessTable}, {"refused", "1;2;3\n"}, {"missing", {}}};
  for (const char* way : {"dropped on the window", "command line"}) {
    for (const auto& [name, contents] : files) {
      QTest::addRow("%s, %s", way, name) << QString(way) << contents;
    }
  }
  QTest::newRow("dropped on the path box, good") << "dropped on Edit1" << kProcessTable;
  QTest::newRow("dropped on the output box, good") << "dropped on Edit4" << kProcessTable;
  QTest::newRow("recent, good") << "recent" << kProcessTable;
}

void OpeningTest::sameAsTheDialog() {
  QFETCH(QString, way);
  QFETCH(QByteArray, contents);
  // Each window first holds a computation on another table.
  Window byDialog;
  Window byWay;
  // Both windows get the same history, so any difference afterwards comes from the way the file
  // was brought in. The report must not be empty, or a way that fails to clear it would go
  // unnoticed.
  for (Window* w : {&byDialog, &byWay}) {
    w->Validate(w->WriteTable("first.txt", 8, 4), "4", {"1", "2"});
    w->Click("Button3");
    QVERIFY(w->prompts.boxes.empty());
    QVERIFY(!w->Get<ReportBox>("RichEdit1")->toPlainText().isEmpty());
    // The folder is made even when the file is to be missing, since its canonical path is needed
    // below and a folder that does not exist has none.
    QVERIFY(QDir(w->folder.path()).mkdir("sub"));
    if (!contents.isEmpty()) w->WriteFile("sub/table.txt", contents);
    // Starts from a directory that is neither window's sub folder, so that opening the file has to
    // change it.
    QDir::setCurrent(QDir::tempPath());
  }
  Bring(byDialog, "dialog", byDialog.folder.filePath("sub/table.txt"));
  // Preparing the window has already used the file dialog, so the count is taken here and must not
  // grow: the other ways bring the file in without asking.
  const int asks = byWay.prompts.asks;
  Bring(byWay, way, byWay.folder.filePath("sub/table.txt"));

  QStringList expected = Shown(byDialog);
  // The windows work in different temporary folders; once the path is exchanged, the two lists
  // must be equal word for word.
  expected.replaceInStrings(byDialog.folder.path(), byWay.folder.path());
  QCOMPARE(Shown(byWay), expected);
  QCOMPARE(byWay.prompts.asks, asks);
  // The working directory belongs to the whole process and both lists were taken after the second
  // file came in, so they agree on it anyway; this line ties it to the right folder. It holds for
  // a refused or missing file too. The canonical path is used because currentPath may have
  // symbolic links resolved.
  QCOMPARE(QDir::currentPath(), QDir(byWay.folder.filePath("sub")).canonicalPath());
  if (contents == kProcessTable) {
    QVERIFY(byWay.prompts.boxes.empty());
    QCOMPARE(byWay.Box("Edit2")->text(), QString("6"));
    QCOMPARE(byWay.Focused(), byWay.Box("Edit4"));
    // Both windows write to the same recent list, so the file brought in last has to lead it.
    QCOMPARE(RecentFiles::Files().front(), byWay.folder.filePath("sub/table.txt"));
  } else {
    QCOMPARE(byWay.prompts.boxes.size(), size_t(1));
    QCOMPARE(byWay.prompts.boxes[0].text,
             contents.isEmpty() ? kFileNotFoundBox : kRefusedDataFileText);
    QCOMPARE(byWay.Box("Edit1")->text(), QString());
    QCOMPARE(byWay.state->ParamCount, 4);  // the earlier table stays loaded
  }
}

void OpeningTest::reloadKeepsWhatStillFits_data() {
  QTest::addColumn<int>("newParams");  // the table first has 5
  QTest::addColumn<QString>("output");
  QTest::addColumn<bool>("outputConfirmed");
  QTest::addColumn<QStringList>("inputs");  // empty: no number of inputs typed
  QTest::addColumn<bool>("countConfirmed");
  QTest::addColumn<bool>("validated");
  QTest::addColumn<QStringList>("shown");
  // Raised by the reload when the second input has lost its column.
  const QString missing2 = "message: Introduceti valoarea index-ului intrarii 2.";
  // Order of the last list: Edit2, Edit3, Edit4, Edit26, Edit5, Edit27, editors 1 to 4, whether
  // TabSheet2 is enabled, then any boxes. All that was confirmed still fits, so the computation
  // stays open without another click on Button6.
  QTest::newRow("the same columns, validated")
      << 5 << "4" << true << QStringList{"1", "2", "3"} << true << true
      << QStringList{"9", "5", "4", "4", "3", "3", "1", "2", "3", "5", "computation enabled"};
  // Validation is kept, not added: everything fits the wider table, yet the computation stays
  // locked because it was locked before.
  QTest::newRow("more columns, confirmed but not validated")
      << 7 << "4" << true << QStringList{"1", "2"} << true << false
      << QStringList{"9", "7", "4", "4", "2", "2", "1", "2", "3", "5", "computation locked"};
  // Losing output 4 takes the count with it, since Edit5 is offered only once an output is
  // confirmed.
  QTest::newRow("the output column gone")
      << 3 << "4" << true << QStringList{"1", "2"} << true << true
      << QStringList{"9", "3", "", "", " hidden", "", "1", "2", "3", "5", "computation locked"};
  // Only input 4 is beyond the 3 columns. Its editor is emptied, the output and the count stay,
  // and the computation is locked until the input is given again.
  QTest::newRow("an input column gone")
      << 3 << "2" << true << QStringList{"1", "4"} << true << true
      << QStringList{"9",     "3", "2", "2", "2", "2", "1", "", "4", "5", "computation locked",
                     missing2};
  // Here the count of 4 exceeds the 3 columns, so Edit5 and Edit27 are emptied but Edit5 stays on
  // screen, as output 1 is still valid.
  QTest::newRow("more inputs than the new table has columns")
      << 3 << "1" << true << QStringList{"2", "3", "4", "5"} << true << true
      << QStringList{"9", "3", "1", "1", "", "", "2", "3", "4", "5", "computation locked"};
  // The typed 2 survives in Edit5 while Edit27 stays empty: the reload does not confirm what the
  // user had not. The listed inputs serve only for their number, as the editors are not filled in
  // this row.
  QTest::newRow("the number of inputs typed, not confirmed")
      << 5 << "4" << true << QStringList{"1", "2"} << false << false
      << QStringList{"9", "5", "4", "4", "2", "", "1", "2", "3", "5", "computation locked"};
  QTest::newRow("the output index typed, not confirmed")
      << 5 << "3" << false << QStringList{} << false << false
      << QStringList{"9", "5", "3", "", " hidden", "", "1", "2", "3", "4", "computation locked"};
}

void OpeningTest::reloadKeepsWhatStillFits() {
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
  if (!inputs.isEmpty()) w.Type("Edit5", QString::number(inputs.size()));
  if (countConfirmed) w.Enter("Edit5");
  if (countConfirmed) w.FillEditors(inputs);
  if (validated) w.Click("Button6");
  // Checked before F5 so that each box listed later is the reload's own.
  QVERIFY2(w.prompts.boxes.empty(), qPrintable(w.prompts.Messages().join('\n')));
  // Overwrites the file under the open window; going from 24 rows to 9 makes the second reading
  // visible in Edit2.
  w.WriteTable("table.txt", 9, newParams);

  QTest::keyClick(w.form.get(), Qt::Key_F5);
  QStringList now;
  for (const char* name : {"Edit2", "Edit3", "Edit4", "Edit26", "Edit5", "Edit27"})
    now << w.Box(name)->text() + (w.Box(name)->isHidden() ? " hidden" : "");
  for (int k = 1; k <= 4; ++k) now << w.Editor(k)->text();
  now << (w.Get("TabSheet2")->isEnabled() ? "computation enabled" : "computation locked");
  for (const FakePrompts::Box& box : w.prompts.boxes)
    now << (box.isError ? "error: " : "message: ") + box.text;
  QCOMPARE(now, shown);
  QCOMPARE(w.Box("Edit1")->text(), table);
}

void OpeningTest::ctrlRReloadsToo() {
  Window w;
  // The column count stays at 4 while the rows go from 10 to 12, so the validation must survive
  // and TabSheet2 be open with no further step.
  w.Validate(w.WriteTable("table.txt", 10, 4), "4", {"1", "2"});
  w.WriteTable("table.txt", 12, 4);
  QTest::keyClick(w.form.get(), Qt::Key_R, Qt::ControlModifier);
  QCOMPARE(w.Box("Edit2")->text(), QString("12"));
  QVERIFY(w.Get("TabSheet2")->isEnabled());
  QVERIFY(w.prompts.boxes.empty());
}

void OpeningTest::anExportComesInThroughTheImport() {
  Window w;
  // Tabs part the columns and commas are decimal signs. The header and the "# oprire" line do not
  // count as rows, which leaves 3 rows of 3 columns.
  const QString source = w.WriteFile(
      "export.csv",
      "Presiune\tDebit\tTemperatura\r\n1,5\t2\t-3,25\r\n# oprire\r\n4\t5,75\t6\r\n7\t8\t9\r\n");
  w.prompts.importAnswers.push_back(true);
  w.prompts.QueueFile(source);
  w.Click("ImportButton");
  QCOMPARE(w.prompts.previews.size(), 1);
  QVERIFY(w.prompts.boxes.empty());
  QCOMPARE(w.Box("Edit1")->text(), QDir(w.folder.path()).filePath("export.dat"));
  QCOMPARE(w.Box("Edit2")->text(), QString("3"));
  QCOMPARE(w.Box("Edit3")->text(), QString("3"));
  QCOMPARE(QDir::currentPath(), QDir(w.folder.path()).canonicalPath());
}

// The header's names go beside the data file and name the inputs on the
// statistics and prediction pages; a plain data file keeps "x1 (parametrul
// 1)".
void OpeningTest::headerNamesLabelTheInputs() {
  Window w;
  QByteArray text = "Presiune;Debit;Temperatura\r\n";
  // Eight rows with remainders mixed in, so that the third column is not an exact multiple of the
  // first: row 1 gives 1;2;4 and row 2 gives 2;5;10.
  for (int row = 1; row <= 8; ++row)
    text += QByteArray::number(row) + ";" + QByteArray::number(row * row % 7 + 1) + ";" +
            QByteArray::number(3 * row + row * row % 5) + "\r\n";
  w.prompts.importAnswers.push_back(true);
  w.prompts.QueueFile(w.WriteFile("names.csv", text));
  w.Click("ImportButton");
  const QString data = QDir(w.folder.path()).filePath("names.dat");
  QCOMPARE(Bytes(data + ".nume"), QByteArray("Presiune\r\nDebit\r\nTemperatura\r\n"));
  QCOMPARE(w.Box("Edit1")->text(), data);
  // Repeats the whole path from output index to computation, because each newly opened table needs
  // its own. The "|" after each cell keeps a name from being matched across two neighbouring
  // cells.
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
  // Only the data was copied, so no names file lies beside plain.txt and the numbered labels must
  // come back.
  w.Choose(QDir(w.folder.path()).filePath("plain.txt"));
  QVERIFY(namesShown("x1 (parametrul 1)"));
}

// The test class is declared in this source file, so its moc output has to be included below,
// after the class.
QTEST_MAIN(OpeningTest)
#include "opening_test.moc"
