// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+C in a grid asks for its selection as tab-separated text with the
// header row; the read-only report box copies its selected text itself.
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QtTest>

#include "toolkit/controls/reportbox.h"
#include "toolkit/controls/textgrid.h"

namespace {

// A grid of 3 columns and a header row, then rows "r1c0" ...
void Fill(TextGrid& grid, int rows) {
  grid.SetColumnCount(3);
  grid.SetRowCount(rows);
  for (int column = 0; column < 3; ++column) grid.SetCell(column, 0, QString("H%1").arg(column));
  for (int row = 1; row < rows; ++row) {
    for (int column = 0; column < 3; ++column)
      grid.SetCell(column, row, QString("r%1c%2").arg(row).arg(column));
  }
}

}  // namespace

class GridCopyTest : public QObject {
  Q_OBJECT
 private slots:
  void selectionText_data();
  void selectionText();
  void emptyCellsKeepTheirPlace();
  void unfixedHeaderRowIsNotRepeated();
  void copyKeyAsksForCopyOnly();
  void reportBoxCopiesSelectedText();
};

void GridCopyTest::selectionText_data() {
  QTest::addColumn<QTableWidgetSelectionRange>("range");  // an empty range: none
  QTest::addColumn<QString>("text");
  QTest::newRow("none") << QTableWidgetSelectionRange()
                        << "H0\tH1\tH2\nr1c0\tr1c1\tr1c2\nr2c0\tr2c1\tr2c2\nr3c0\tr3c1\tr3c2\n";
  // Table rows count from the first row under the header.
  QTest::newRow("one cell") << QTableWidgetSelectionRange(1, 2, 1, 2) << "H2\nr2c2\n";
  QTest::newRow("block") << QTableWidgetSelectionRange(0, 0, 1, 1)
                         << "H0\tH1\nr1c0\tr1c1\nr2c0\tr2c1\n";
  QTest::newRow("one column") << QTableWidgetSelectionRange(0, 1, 2, 1) << "H1\nr1c1\nr2c1\nr3c1\n";
  QTest::newRow("one row") << QTableWidgetSelectionRange(2, 0, 2, 2)
                           << "H0\tH1\tH2\nr3c0\tr3c1\tr3c2\n";
}

void GridCopyTest::selectionText() {
  QFETCH(QTableWidgetSelectionRange, range);
  QFETCH(QString, text);
  TextGrid grid;
  Fill(grid, 4);
  if (range.rowCount() > 0) grid.setRangeSelected(range, true);
  QCOMPARE(grid.SelectionText(), text);
}

void GridCopyTest::emptyCellsKeepTheirPlace() {
  TextGrid grid;
  Fill(grid, 3);
  grid.SetCell(1, 1, QString());
  grid.SetCell(0, 0, QString());
  QCOMPARE(grid.SelectionText(), QString("\tH1\tH2\nr1c0\t\tr1c2\nr2c0\tr2c1\tr2c2\n"));
}

// After the row count fell to one, the header is an ordinary, selectable row.
void GridCopyTest::unfixedHeaderRowIsNotRepeated() {
  TextGrid grid;
  Fill(grid, 1);
  grid.SetRowCount(3);
  grid.SetCell(0, 2, "x");
  QCOMPARE(grid.FixedRows(), 0);
  QCOMPARE(grid.SelectionText(), QString("H0\tH1\tH2\n\t\t\nx\t\t\n"));
  grid.setRangeSelected(QTableWidgetSelectionRange(0, 0, 2, 0), true);
  QCOMPARE(grid.SelectionText(), QString("H0\n\nx\n"));
}

void GridCopyTest::copyKeyAsksForCopyOnly() {
  TextGrid grid;
  Fill(grid, 4);
  QSignalSpy asked(&grid, &TextGrid::CopyAsked);
  QApplication::clipboard()->setText("before");
  QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(asked.count(), 1);
  QCOMPARE(QApplication::clipboard()->text(), QString("before"));
  QTest::keyClick(&grid, Qt::Key_C);
  QTest::keyClick(&grid, Qt::Key_Down);
  QCOMPARE(asked.count(), 1);
}

void GridCopyTest::reportBoxCopiesSelectedText() {
  ReportBox box;
  box.setPlainText("  Gradul 2\n  a0 = 1.5\n");
  box.show();
  box.setFocus();
  QTextCursor cursor = box.textCursor();
  cursor.setPosition(2);
  cursor.setPosition(9, QTextCursor::KeepAnchor);
  box.setTextCursor(cursor);
  QApplication::clipboard()->clear();
  QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), QString("Gradul "));
  box.selectAll();
  QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), QString("  Gradul 2\n  a0 = 1.5\n"));
  QVERIFY(box.isReadOnly());
}

QTEST_MAIN(GridCopyTest)
#include "gridcopy_test.moc"
