// SPDX-License-Identifier: GPL-3.0-or-later
// The ways a data file comes into the window, through the real window (the
// opener's own test has every case): a drop, a recent file and the command
// line show what the dialog shows; F5 and Ctrl+R read the changed file
// again and keep the fit asked for; an export comes in through the import.
#include <memory>
#include <optional>

#include "tests/support/activewindow.h"
#include "tests/support/expectedtexts.h"
#include "tests/support/numbertable.h"
#include "tests/support/scratchsettings.h"
#include "tests/support/windowchecks.h"
#include "tests/windows/testedwindow.h"
#include "toolkit/chart/chartseries.h"
#include "toolkit/controls/pagecontrol.h"
#include "toolkit/files/commandline.h"
#include "toolkit/files/recentfiles.h"
#include "windowtexts/windowtexts.h"

namespace {

// The control a drop lands on; a chart takes it on its viewport. No name:
// the window.
QWidget* DropTarget(const TestedWindow& w, const QString& name) {
  if (name.isEmpty()) return w.Form;
  // In Qt a scroll area's content is its viewport, and that is the widget under the mouse, so a
  // drop sent to the area itself would not take the way of a real one.
  if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(w.Get(name))) return scrolled->viewport();
  return w.Get(name);
}

// way: "dialog", "dropped on" (on the control target), "recent" or "command
// line".
void Bring(TestedWindow& w, const QString& way, const QString& target, const QString& path) {
  // Brings the file in by one of the four ways and returns when its outcome can be seen. Any way
  // not named in the first three branches is taken as the command line, so a misspelt one in a
  // table would run as that.
  const QString program = ProgramName(TestedProgram());
  if (way == "dialog") {
    w.Open(path);
  } else if (way == "dropped on") {
    Drop(DropTarget(w, target), *Files({path}));
  } else if (way == "recent") {
    RecentFiles::Add(path);
    // The menu is not opened on the screen, so the signal that comes before its showing is sent by
    // hand. The path was added just before and has to be the first entry.
    emit w.RecentButton->Menu()->aboutToShow();
    w.RecentButton->Menu()->actions().front()->trigger();
  } else {
    // The number of message boxes so far, so that the wait below can tell a new one from an old
    // one.
    const size_t boxes = w.prompts.boxes.size();
    w.Opener->OpenAtStart(ReadCommandLine(
        {program, path}, {program, "", "", kConsoleTexts, kUnusableSettingsWarning}));
    // The outcome may come after OpenAtStart has returned, so the event loop is kept running until
    // there is one. A loaded file puts its path in the box; a refused or missing one brings a
    // message box. Waiting for the path alone would time out on the bad files.
    QTRY_VERIFY(w.Edit1->text() == path || w.prompts.boxes.size() > boxes);
  }
}

// The run that a window holds before the file comes in: polyreg's four
// points at degree 2, multireg's table of 8 rows of 4 at output 4 on
// inputs 1 and 2.
QByteArray EarlierData() {
  // The type is named because the two arguments differ: a string literal and a QByteArray. In
  // EarlierFit below it is named because braced lists have no type of their own.
  return ForTested<QByteArray>("1 1\n2 4\n3 9.5\n4 16\n", NumberTable(8, 4));
}
QStringList EarlierFit() {
  return ForTested<QStringList>({"2"}, {"4", "1", "2"});
}

}  // namespace

// The rows make their own windows inside the tests, since one test needs two at a time. What the
// rows share is the list of recent files, which init empties, and the process's current folder,
// which the tests set themselves before they check it.
class OpeningTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { RecentFiles::Clear(); }
  void sameAsTheDialog_data();
  void sameAsTheDialog();
  void reloadReadsTheChangedFileAndKeepsTheFit_data();
  void reloadReadsTheChangedFileAndKeepsTheFit();
  void anExportComesInThroughTheImport_data();
  void anExportComesInThroughTheImport();

 private:
  // A member, so that it is there before the first init and lasts until the last row is done.
  ScratchSettings settings_;
};

void OpeningTest::sameAsTheDialog_data() {
  QTest::addColumn<QString>("way");
  QTest::addColumn<QString>("target");       // of a drop
  QTest::addColumn<QByteArray>("contents");  // empty: no such file
  const QByteArray good = SmallData();
  // Polyreg's third line has a comma in 5,5 and multireg's only line is parted by semicolons.
  // Opening refuses such text, while the import tested below takes an export with commas and
  // semicolons.
  const QByteArray refused = ForTested<QByteArray>("1 2\n3 4\n5,5 6\n", "1;2;3\n");
  const struct {
    std::optional<Program> program;  // none: both
    const char* name;
    const char* way;
    const char* target;
    QByteArray contents;
  } rows[] = {
      {{}, "command line, good", "command line", "", good},
      {{}, "command line, refused", "command line", "", refused},
      {{}, "command line, missing", "command line", "", {}},
      {{}, "recent, good", "recent", "", good},
      {Program::Polyreg, "dropped on the chart, good", "dropped on", "Chart1", good},
      {Program::Polyreg, "dropped on the chart, refused", "dropped on", "Chart1", refused},
      {Program::Polyreg, "dropped on the chart, missing", "dropped on", "Chart1", {}},
      {Program::Polyreg, "dropped on the path box, refused", "dropped on", "Edit1", "1 2\n3 4e1\n"},
      {Program::Multireg, "dropped on the window, good", "dropped on", "", good},
      {Program::Multireg, "dropped on the window, refused", "dropped on", "", refused},
      {Program::Multireg, "dropped on the window, missing", "dropped on", "", {}},
      {Program::Multireg, "dropped on the path box, good", "dropped on", "Edit1", good},
      {Program::Multireg, "dropped on the output box, good", "dropped on", "Edit4", good},
  };
  for (const auto& row : rows) {
    if (row.program && *row.program != TestedProgram()) continue;
    // A row for both programs has no prefix; a row for one program carries that program's name.
    const QByteArray program = row.program ? QByteArray(ProgramName(*row.program)) + ": " : "";
    QTest::addRow("%s%s", program.constData(), row.name)
        << QString(row.way) << QString(row.target) << row.contents;
  }
}

// Two windows get the same history, then the same file: one through the dialog, the other in the
// way under test. The first gives the expected state, so the test need not list what a window
// shows after a good, a refused or a missing file.
void OpeningTest::sameAsTheDialog() {
  QFETCH(QString, way);
  QFETCH(QString, target);
  QFETCH(QByteArray, contents);
  // Each window first holds a fit on another file in another folder.
  const std::unique_ptr<TestedWindow> byDialog = NewTestedWindow();
  const std::unique_ptr<TestedWindow> byWay = NewTestedWindow();
  for (TestedWindow* w : {byDialog.get(), byWay.get()}) {
    w->Open(w->Write("first.txt", EarlierData()));
    w->Fit(EarlierFit());
    QVERIFY(w->prompts.boxes.empty());
    QVERIFY(!w->ReportText->toPlainText().isEmpty());
    // The folder is made even when the file is not. Otherwise canonicalPath() further down would
    // be empty for the missing file, and there would be no folder to compare with.
    QVERIFY(QDir(w->folder.path()).mkdir("sub"));
    if (!contents.isEmpty()) w->Write("sub/data.txt", contents);
    // Has to come after the opening of the first file, which also sets the current folder. From
    // here on, a current folder of "sub" can be the work of the tested way only if that way is run
    // last, as it is below.
    QDir::setCurrent(QDir::tempPath());
  }
  const QString path = byWay->folder.filePath("sub/data.txt");
  Bring(*byDialog, "dialog", "", byDialog->folder.filePath("sub/data.txt"));
  // Counted before the file comes in. The same number afterwards shows that the tested way did not
  // open the file dialog.
  const int asks = byWay->prompts.asks;
  Bring(*byWay, way, target, path);

  QStringList expected = byDialog->Shown();
  // The windows work in different folders, and the shown texts can contain the path. Putting one
  // folder for the other leaves just real differences.
  expected.replaceInStrings(byDialog->folder.path(), byWay->folder.path());
  QCOMPARE(byWay->Shown(), expected);
  QCOMPARE(byWay->prompts.asks, asks);
  // Holds for refused and missing files as well. The canonical path is compared because the
  // temporary folder can lie behind a symbolic link, which currentPath() may give resolved.
  QCOMPARE(QDir::currentPath(), QDir(byWay->folder.filePath("sub")).canonicalPath());
  // Good rows are known by their contents, which are SmallData() for either program. The remaining
  // rows have refused contents or none.
  if (contents == SmallData()) {
    QVERIFY(byWay->prompts.boxes.empty());
    QCOMPARE(byWay->Loaded(), ForTested<QString>("5 points", "6 rows of 5 parameters"));
    if (TestedProgram() == Program::Polyreg) {
      // Five points and the heading row.
      QCOMPARE(byWay->Get<TextGrid>("StringGrid1")->RowCount(), 6);
    } else {
      QCOMPARE(byWay->Get<EditBox>("Edit2")->text(), QString("6"));
      QCOMPARE(byWay->Form->focusWidget(), byWay->Get("Edit4"));
    }
    QCOMPARE(RecentFiles::Files().front(), path);
  } else {
    QCOMPARE(byWay->prompts.boxes.size(), size_t(1));
    QCOMPARE(byWay->prompts.boxes[0].text,
             contents.isEmpty() ? kFileNotFoundBox : kRefusedDataFileText);
    // The earlier data stays loaded.
    QCOMPARE(byWay->Loaded(), ForTested<QString>("4 points", "8 rows of 4 parameters"));
    // The programs differ after a bad file: polyreg takes over the name of the file it could not
    // load, while multireg empties its path box. Both keep the earlier data.
    if (TestedProgram() == Program::Polyreg) {
      QCOMPARE(QString::fromStdString(byWay->DataFileName()), path);
    } else {
      QCOMPARE(byWay->Edit1->text(), QString());
    }
  }
}

void OpeningTest::reloadReadsTheChangedFileAndKeepsTheFit_data() {
  QTest::addColumn<QString>("keyTarget");  // no name: the window
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QByteArray>("before");
  QTest::addColumn<QStringList>("request");
  QTest::addColumn<bool>("run");  // or selected only
  QTest::addColumn<QByteArray>("after");
  QTest::addColumn<QString>("loaded");
  const QByteArray points = SmallData();
  // Two lines more than before, so 5 points become 7. The last x is the smallest, which lets the
  // test see that the grid keeps the file's order.
  const QByteArray more = points + "6 36.2\r\n-1 1.5\r\n";
  const struct {
    Program program;
    const char* name;
    const char* keyTarget;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QByteArray before;
    QStringList request;
    bool run;
    QByteArray after;
    const char* loaded;
  } rows[] = {
      {Program::Polyreg,
       "F5",
       "Button2",
       Qt::Key_F5,
       Qt::NoModifier,
       points,
       {"3"},
       true,
       more,
       "7 points"},
      {Program::Polyreg,
       "Ctrl+R",
       "Button2",
       Qt::Key_R,
       Qt::ControlModifier,
       points,
       {"3"},
       true,
       more,
       "7 points"},
      // What F5 keeps of multireg's selection has its own table
      // (keptselection_test).
      {Program::Multireg,
       "Ctrl+R",
       "",
       Qt::Key_R,
       Qt::ControlModifier,
       NumberTable(10, 4),
       {"4", "1", "2"},
       false,
       NumberTable(12, 4),
       "12 rows of 4 parameters"},
  };
  for (const auto& row : rows) {
    if (row.program != TestedProgram()) continue;
    QTest::addRow("%s: %s", ProgramName(row.program), row.name)
        << QString(row.keyTarget) << int(row.key) << int(row.modifiers) << row.before << row.request
        << row.run << row.after << QString(row.loaded);
  }
}

// Loads a file, asks for a fit, overwrites the file under the same path and presses the key. The
// new data must be there and the old results gone, while the request itself stays.
void OpeningTest::reloadReadsTheChangedFileAndKeepsTheFit() {
  QFETCH(QString, keyTarget);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QByteArray, before);
  QFETCH(QStringList, request);
  QFETCH(bool, run);
  QFETCH(QByteArray, after);
  QFETCH(QString, loaded);
  const std::unique_ptr<TestedWindow> w = NewTestedWindow();
  const QString path = w->Write("data.txt", before);
  w->Open(path);
  if (run) {
    w->Fit(request);
    QVERIFY(!w->ReportText->toPlainText().isEmpty());
  } else {
    w->Select(request);
  }
  w->Write("data.txt", after);
  // Moves away from the data's folder, which the opening had made current, so that the check below
  // sees the reload set it again.
  QDir::setCurrent(QDir::tempPath());

  // Shortcuts fire in the active window alone, so this comes before the key.
  MakeActiveWindow(w->Form);
  QTest::keyClick(keyTarget.isEmpty() ? w->Form : w->Get(keyTarget), Qt::Key(key),
                  Qt::KeyboardModifiers(modifiers));
  QVERIFY(w->prompts.boxes.empty());
  QCOMPARE(w->Loaded(), loaded);
  QCOMPARE(w->Edit1->text(), path);
  QCOMPARE(QDir::currentPath(), QDir(w->folder.path()).canonicalPath());
  // The one question is from the first opening. The reload knows the path and must not ask again.
  QCOMPARE(w->prompts.asks, 1);
  QVERIFY(w->ReportText->toPlainText().isEmpty());  // the old run's results are gone
  if (TestedProgram() == Program::Polyreg) {
    auto* points = w->Get<TextGrid>("StringGrid1");
    QCOMPARE(points->RowCount(), 8);
    // Column 0 of row 7: with the heading in row 0 this is the seventh point, the -1 added at the
    // end of the file.
    QCOMPARE(points->Cell(0, 7), QString("-1"));
    QCOMPARE(w->Get<ChartSeries>("Series4")->Count(), 7);
    QCOMPARE(w->Get<EditBox>("Edit2")->text(), request.front());
  } else {
    QCOMPARE(w->Get<EditBox>("Edit2")->text(), QString("12"));
    // The page is enabled by a validated selection, so it shows that the selection has outlived
    // the reload.
    QVERIFY(w->Get("TabSheet2")->isEnabled());
  }
}

void OpeningTest::anExportComesInThroughTheImport_data() {
  QTest::addColumn<QByteArray>("exported");
  QTest::addColumn<QString>("loaded");
  if (TestedProgram() == Program::Polyreg) {
    QTest::newRow("polyreg: two columns, a comment, a blank line")
        << QByteArray("Timp;Valoare\r\n# proba 1\r\n1;2,1\r\n2;3,9\r\n\r\n3;9,25\r\n")
        << "3 points";
  } else {
    // Tabs between the columns and commas in the decimals, where polyreg's row has semicolons
    // between them. The heading and the comment are not counted, which leaves 3 rows.
    QTest::newRow("multireg: three columns, a comment")
        << QByteArray(
               "Presiune\tDebit\tTemperatura\r\n1,5\t2\t-3,25\r\n# oprire\r\n4\t5,75\t6\r\n"
               "7\t8\t9\r\n")
        << "3 rows of 3 parameters";
  }
}

// Both answers, to the preview and to the file dialog, are queued before the click, because the
// import asks for them while click() runs.
void OpeningTest::anExportComesInThroughTheImport() {
  QFETCH(QByteArray, exported);
  QFETCH(QString, loaded);
  const std::unique_ptr<TestedWindow> w = NewTestedWindow();
  w->prompts.importAnswers.push_back(true);
  w->prompts.QueueFile(w->Write("export.csv", exported));
  w->ImportButton->click();
  QCOMPARE(w->prompts.previews.size(), 1);
  QVERIFY(w->prompts.boxes.empty());
  // The import leaves its result beside the export, with the ending .dat, and the window then has
  // that file open, not the export.
  QCOMPARE(w->Edit1->text(), w->folder.filePath("export.dat"));
  QCOMPARE(w->Loaded(), loaded);
  QCOMPARE(QDir::currentPath(), QDir(w->folder.path()).canonicalPath());
  if (TestedProgram() == Program::Polyreg) {
    auto* points = w->Get<TextGrid>("StringGrid1");
    QCOMPARE(points->RowCount(), 4);
    QCOMPARE(points->Cell(0, 0), QString("Timp"));
    // Cell takes the column first: this is the second column of the third point, 9,25 in the
    // export and shown with a point.
    QCOMPARE(points->Cell(1, 3), QString("9.25"));
    QCOMPARE(w->Get<ChartSeries>("Series4")->Count(), 3);
    QVERIFY(w->Get<PageControl>("PageControl1")->IsPageEnabled(w->Get("TabSheet2")));
  } else {
    // Three rows and three columns, so both boxes read 3.
    QCOMPARE(w->Get<EditBox>("Edit2")->text(), QString("3"));
    QCOMPARE(w->Get<EditBox>("Edit3")->text(), QString("3"));
  }
}

QTEST_MAIN(OpeningTest)
#include "opening_test.moc"
