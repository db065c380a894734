// SPDX-License-Identifier: GPL-3.0-or-later
// The recent files and the reload in the multireg window: an entry opens as
// if chosen in the dialog, a missing one gets the dialog's error and leaves
// the list; F5 and Ctrl+R read the file again and keep the output index,
// the number of inputs, the inputs and their validation where they still
// fit the new table.
#include "recentfiles.h"

#include "expectedtexts.h"
#include "scratchsettings.h"
#include "windowfixture.h"

namespace {

// What the data page shows of the selection, and every box shown.
QStringList Shown(const Window& w) {
  QStringList shown;
  for (const char* name : {"Edit2", "Edit3", "Edit4", "Edit26", "Edit5", "Edit27"})
    shown << w.Box(name)->text() + (w.Box(name)->isHidden() ? " hidden" : "");
  for (int k = 1; k <= 4; ++k) shown << w.Editor(k)->text();
  shown << (w.Get("TabSheet2")->isEnabled() ? "computation enabled" : "computation locked");
  for (const FakePrompts::Box& box : w.prompts.boxes)
    shown << (box.isError ? "error: " : "message: ") + box.text;
  return shown;
}

void PressReload(Window& w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(w.form.get(), key, modifiers);
}

}  // namespace

class RecentFilesTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { RecentFiles::Clear(); }
  void anEntryOpensLikeTheDialog();
  void aMissingEntryGetsTheErrorAndLeavesTheList();
  void reloadKeepsWhatStillFits_data();
  void reloadKeepsWhatStillFits();
  void ctrlRReloadsToo();

 private:
  ScratchSettings settings_;
};

void RecentFilesTest::anEntryOpensLikeTheDialog() {
  Window w;
  QVERIFY(QDir(w.folder.path()).mkdir("sub"));
  const QString first = w.WriteTable("sub/first.txt", 6, 5);
  w.Choose(first);
  w.Validate(w.WriteTable("second.txt", 8, 4), "4", {"1", "2"});
  emit w.form->RecentButton->Menu()->aboutToShow();
  const QList<QAction*> entries = w.form->RecentButton->Menu()->actions();
  QCOMPARE(entries[0]->toolTip(), w.folder.filePath("second.txt"));
  QCOMPARE(entries[1]->toolTip(), first);
  entries[1]->trigger();
  QVERIFY(w.prompts.boxes.empty());
  QCOMPARE(w.Box("Edit1")->text(), first);
  QCOMPARE(w.Box("Edit2")->text(), QString("6"));
  QCOMPARE(w.Box("Edit3")->text(), QString("5"));
  QVERIFY(!w.Get("TabSheet2")->isEnabled());
  QCOMPARE(QDir::currentPath(), QDir(w.folder.filePath("sub")).canonicalPath());
  QCOMPARE(w.prompts.asks, 2);
}

void RecentFilesTest::aMissingEntryGetsTheErrorAndLeavesTheList() {
  Window w;
  const QString gone = w.WriteTable("gone.txt", 6, 3);
  w.Choose(gone);
  w.Choose(w.WriteTable("kept.txt", 6, 3));
  QVERIFY(QFile::remove(gone));
  emit w.form->RecentButton->Menu()->aboutToShow();
  w.form->RecentButton->Menu()->actions()[1]->trigger();
  QCOMPARE(w.prompts.Errors(), QStringList{kFileNotFoundBox});
  QCOMPARE(RecentFiles::Files(), QStringList{w.folder.filePath("kept.txt")});
}

void RecentFilesTest::reloadKeepsWhatStillFits_data() {
  QTest::addColumn<int>("newParams");  // the table first has 5
  QTest::addColumn<QString>("output");
  QTest::addColumn<bool>("outputConfirmed");
  QTest::addColumn<QStringList>("inputs");  // empty: no number of inputs typed
  QTest::addColumn<bool>("countConfirmed");
  QTest::addColumn<bool>("validated");
  QTest::addColumn<QStringList>("shown");
  const QString missing2 = "message: Introduceti valoarea index-ului intrarii 2.";
  QTest::newRow("the same columns, validated")
      << 5 << "4" << true << QStringList{"1", "2", "3"} << true << true
      << QStringList{"9", "5", "4", "4", "3", "3", "1", "2", "3", "5", "computation enabled"};
  QTest::newRow("more columns, confirmed but not validated")
      << 7 << "4" << true << QStringList{"1", "2"} << true << false
      << QStringList{"9", "7", "4", "4", "2", "2", "1", "2", "3", "5", "computation locked"};
  QTest::newRow("the output column gone")
      << 3 << "4" << true << QStringList{"1", "2"} << true << true
      << QStringList{"9", "3", "", "", " hidden", "", "1", "2", "3", "5", "computation locked"};
  QTest::newRow("an input column gone")
      << 3 << "2" << true << QStringList{"1", "4"} << true << true
      << QStringList{"9",     "3", "2", "2", "2", "2", "1", "", "4", "5", "computation locked",
                     missing2};
  QTest::newRow("more inputs than the new table has columns")
      << 3 << "1" << true << QStringList{"2", "3", "4", "5"} << true << true
      << QStringList{"9", "3", "1", "1", "", "", "2", "3", "4", "5", "computation locked"};
  QTest::newRow("the number of inputs typed, not confirmed")
      << 5 << "4" << true << QStringList{"1", "2"} << false << false
      << QStringList{"9", "5", "4", "4", "2", "", "1", "2", "3", "5", "computation locked"};
  QTest::newRow("the output index typed, not confirmed")
      << 5 << "3" << false << QStringList{} << false << false
      << QStringList{"9", "5", "3", "", " hidden", "", "1", "2", "3", "4", "computation locked"};
}

void RecentFilesTest::reloadKeepsWhatStillFits() {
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
  QVERIFY2(w.prompts.boxes.empty(), qPrintable(w.prompts.Messages().join('\n')));
  w.WriteTable("table.txt", 9, newParams);

  PressReload(w, Qt::Key_F5);
  QCOMPARE(Shown(w), shown);
  QCOMPARE(w.Box("Edit1")->text(), table);
}

void RecentFilesTest::ctrlRReloadsToo() {
  Window w;
  w.Validate(w.WriteTable("table.txt", 10, 4), "4", {"1", "2"});
  w.WriteTable("table.txt", 12, 4);
  PressReload(w, Qt::Key_R, Qt::ControlModifier);
  QCOMPARE(w.Box("Edit2")->text(), QString("12"));
  QVERIFY(w.Get("TabSheet2")->isEnabled());
  QVERIFY(w.prompts.boxes.empty());
}

QTEST_MAIN(RecentFilesTest)
#include "recentfiles_test.moc"
