// SPDX-License-Identifier: GPL-3.0-or-later
// The ordinary controls of the window layer on real widgets.
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include "shared/base/runerrors.h"
#include "tests/support/fakeprompts.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/editbox.h"
#include "toolkit/controls/pagecontrol.h"
#include "toolkit/controls/reportbox.h"
#include "toolkit/controls/textgrid.h"

class ControlsTest : public QObject {
  Q_OBJECT
 private slots:
  void editChangeRunsNestedOnEveryChange();
  void editKeyPressSeesEnterAndPassesKeysOn();
  void editTypesNothingForAltKeys();
  void buttonIsPressedBySpaceAndEnter();
  void disabledPageCanBeShownButTakesNoInput();
  void pageShownAlsoForFirstPageWhenWindowAppears();
  void reportBoxLoadsFileReplacingContent();
  void reportBoxMissingFileIsFileNotFound();
  void gridHeaderStopsBeingFixedAtOneRow();
  void chooseDataFileMovesCurrentFolder();
};

void ControlsTest::editChangeRunsNestedOnEveryChange() {
  EditBox box;
  QStringList seen;
  connect(&box, &EditBox::Changed, [&] { seen << box.text(); });
  box.setText("a");
  seen << "after a";
  box.setText("a");  // the same text: no change
  box.clear();
  box.clear();  // already empty
  QTest::keyClicks(&box, "12");
  box.insert("$");
  QCOMPARE(seen, (QStringList{"a", "after a", "", "1", "12", "12$"}));
}

void ControlsTest::editKeyPressSeesEnterAndPassesKeysOn() {
  EditBox box;
  QList<int> keys;
  connect(&box, &EditBox::KeyPressed, [&](QChar key) { keys << key.unicode(); });
  QTest::keyClicks(&box, "4 ");
  QTest::keyClick(&box, Qt::Key_Return);
  QTest::keyClick(&box, Qt::Key_Enter, Qt::KeypadModifier);
  QTest::keyClick(&box, Qt::Key_Left);  // no character: no key press
  QCOMPARE(keys, (QList<int>{'4', ' ', 13, 13}));
  QCOMPARE(box.text(), QString("4 "));
}

// Alt with a letter is a button's mnemonic, also one on a page not shown:
// the box neither types the letter over its selected text nor reports it.
void ControlsTest::editTypesNothingForAltKeys() {
  QWidget window;
  auto* box = new EditBox(&window);
  QList<int> keys;
  connect(box, &EditBox::KeyPressed, [&](QChar key) { keys << key.unicode(); });
  box->setText("12");
  box->selectAll();
  QTest::keyClick(box, Qt::Key_C, Qt::AltModifier);
  QTest::keyClick(box, Qt::Key_5, Qt::AltModifier | Qt::ShiftModifier);
  QTest::keyClick(box, Qt::Key_V, Qt::MetaModifier);
  QCOMPARE(box->text(), QString("12"));
  QVERIFY(keys.isEmpty());
  QTest::keyClick(box, Qt::Key_3);
  QCOMPARE(box->text(), QString("3"));
  QCOMPARE(keys, (QList<int>{'3'}));
}

void ControlsTest::buttonIsPressedBySpaceAndEnter() {
  Button button("OK");
  QSignalSpy clicks(&button, &QPushButton::clicked);
  QTest::keyClick(&button, Qt::Key_Space);
  QTest::keyClick(&button, Qt::Key_Return);
  QTest::keyClick(&button, Qt::Key_Enter, Qt::KeypadModifier);
  QCOMPARE(clicks.count(), 3);
  QTest::keyClick(&button, Qt::Key_A);
  QCOMPARE(clicks.count(), 3);
}

void ControlsTest::disabledPageCanBeShownButTakesNoInput() {
  PageControl pages;
  auto* first = new QWidget;
  auto* second = new QWidget;
  auto* edit = new EditBox(second);
  pages.addTab(first, "one");
  pages.addTab(second, "two");
  pages.SetPageEnabled(second, false);
  pages.show();
  QVERIFY(!pages.IsPageEnabled(second));
  QVERIFY(pages.IsPageEnabled(first));
  QVERIFY(pages.isTabEnabled(1));
  pages.ShowPage(second);
  QCOMPARE(pages.currentWidget(), second);
  QVERIFY(!edit->isEnabled());
  QTest::keyClicks(edit, "3");
  QCOMPARE(edit->text(), QString());
  pages.SetPageEnabled(second, true);
  QVERIFY(pages.IsPageEnabled(second) && edit->isEnabled());
}

void ControlsTest::pageShownAlsoForFirstPageWhenWindowAppears() {
  QWidget window;
  auto* pages = new PageControl(&window);
  auto* first = new QWidget;
  auto* second = new QWidget;
  QList<QWidget*> shown;
  connect(pages, &PageControl::PageShown, [&](QWidget* page) { shown << page; });
  pages->addTab(first, "one");
  pages->addTab(second, "two");
  QVERIFY(shown.isEmpty());
  window.show();
  pages->ShowPage(second);
  pages->ShowPage(first);
  QCOMPARE(shown, (QList<QWidget*>{first, second, first}));
}

void ControlsTest::reportBoxLoadsFileReplacingContent() {
  QTemporaryDir dir;
  QString path = dir.filePath("r.dat");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("  a   1.5\r\n  bb  2.5\r\n\xE9\r\n");
  file.close();
  ReportBox box;
  box.setPlainText("old");
  box.LoadFile(path);
  QCOMPARE(box.toPlainText(), QString::fromLatin1("  a   1.5\n  bb  2.5\n\xE9\n"));
  QVERIFY(box.isReadOnly());
  QCOMPARE(box.lineWrapMode(), QPlainTextEdit::NoWrap);
  QCOMPARE(box.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  QCOMPARE(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  // Every character of a report is equally wide, so its columns line up.
  const QFontMetrics metrics(box.font());
  for (QChar c : QString("aW*. -+E0123456789%"))
    QCOMPARE(metrics.horizontalAdvance(c), metrics.horizontalAdvance('W'));
  box.Clear();
  QCOMPARE(box.toPlainText(), QString());
}

void ControlsTest::reportBoxMissingFileIsFileNotFound() {
  QTemporaryDir dir;
  ReportBox box;
  box.setPlainText("kept");
  try {
    box.LoadFile(dir.filePath("none.dat"));
    QFAIL("no error");
  } catch (const InputOutputError& e) {
    QCOMPARE(e.code(), 2);
  }
  QCOMPARE(box.toPlainText(), QString("kept"));
}

void ControlsTest::gridHeaderStopsBeingFixedAtOneRow() {
  TextGrid grid;
  grid.SetColumnCount(2);
  grid.SetRowCount(100);
  QCOMPARE(grid.RowCount(), 100);
  QCOMPARE(grid.FixedRows(), 1);
  QCOMPARE(grid.Cell(1, 0), QString());  // no column number in the header
  grid.SetCell(0, 0, "X");
  grid.SetCell(1, 0, "Y");
  grid.SetCell(1, 99, "last");
  QCOMPARE(grid.Cell(1, 99), QString("last"));
  QCOMPARE(grid.horizontalHeaderItem(0)->text(), QString("X"));
  grid.SetRowCount(4);
  QCOMPARE(grid.Cell(1, 99), QString());
  grid.SetRowCount(1);
  QCOMPARE(grid.FixedRows(), 0);
  QCOMPARE(grid.RowCount(), 1);
  QCOMPARE(grid.Cell(0, 0), QString("X"));
  QCOMPARE(grid.Cell(1, 0), QString("Y"));
  QVERIFY(grid.horizontalHeader()->isHidden());
  grid.SetRowCount(3);  // the header row stays an ordinary row
  QCOMPARE(grid.FixedRows(), 0);
  grid.SetCell(1, 2, "2.5");
  QCOMPARE(grid.Cell(0, 0), QString("X"));
  QCOMPARE(grid.Cell(1, 2), QString("2.5"));
  QCOMPARE(grid.RowCount(), 3);
}

void ControlsTest::chooseDataFileMovesCurrentFolder() {
  QTemporaryDir dir;
  QVERIFY(QDir().mkpath(dir.filePath("data")));
  QString start = QDir::currentPath();
  FakePrompts prompts;
  prompts.QueueCancel();
  prompts.QueueFile(dir.filePath("data/missing.txt"));
  QCOMPARE(ChooseDataFile(prompts), std::nullopt);
  QCOMPARE(QDir::currentPath(), start);
  QCOMPARE(ChooseDataFile(prompts), std::optional<QString>(dir.filePath("data/missing.txt")));
  QCOMPARE(QDir::currentPath(), QDir(dir.filePath("data")).canonicalPath());
  QDir::setCurrent(start);
}

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
