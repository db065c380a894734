// SPDX-License-Identifier: GPL-3.0-or-later
// Values a reader takes in at a glance: numbers shortened to six
// significant digits on their decimal digits, and grid cells that never
// cut a value without a mark, with the whole text in the tooltip and the
// copy.
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

#include "toolkit/controls/readablenumber.h"
#include "toolkit/controls/textgrid.h"

class ReadableTest : public QObject {
  Q_OBJECT
 private slots:
  void numbersShortened_data();
  void numbersShortened();
  void numbersInsideALine();
  void cutCellEndsInAnEllipsisAndShowsItsWholeText();
  void columnsWidenToTheirContentNeverBelowTheDesign();
};

void ReadableTest::numbersShortened_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("shown");
  const char* const rows[][3] = {
      {"small fraction", "0.000115989147086605", "0.000115989"},
      {"comma separator", "0,387298334620742", "0,387298"},
      {"rounds up", "0.14142135623731", "0.141421"},
      {"no carry into a round whole", "9.99999987", "9.9999999"},
      {"no carry into a round fraction", "0.0999999951", "0.099999995"},
      {"R2 near one is not one", "0.99999994791373", "0.9999999"},
      {"carry that keeps its first digit", "1.99999951", "2"},
      {"negative", "-2.71828182845905", "-2.71828"},
      {"long whole part kept whole", "1700000060.25", "1700000060"},
      {"long whole part rounded", "123456789.5", "123456790"},
      {"long whole part not carried", "999999999.7", "999999999.7"},
      {"exponent", "1.10059637231E-9", "1.1006E-9"},
      {"exponent not carried", "9.9999999E-7", "9.9999999E-7"},
      {"exponent rounded", "9.99999949E-7", "9.999999E-7"},
      {"negative exponent form", "-2.5E-7", "-2.5E-7"},
      {"short stays", "1234.5", "1234.5"},
      {"whole stays", "100000000000000", "100000000000000"},
      {"six digits stay", "0.123456", "0.123456"},
      {"not a number", "a0", "a0"},
      {"dash", "-", "-"},
      {"two numbers", "1.5 2.5", "1.5 2.5"},
  };
  for (const auto& row : rows) QTest::newRow(row[0]) << QString(row[1]) << QString(row[2]);
}

void ReadableTest::numbersShortened() {
  QFETCH(QString, text);
  QFETCH(QString, shown);
  QCOMPARE(ReadableNumber(text), shown);
}

void ReadableTest::numbersInsideALine() {
  QCOMPARE(ReadableNumbers(QString::fromUtf8("R² = 0.998765432109876   F(1, 14) = 12345.6789012, "
                                             "p = 1.23456789E-12   a0")),
           QString::fromUtf8("R² = 0.998765   F(1, 14) = 12345.7, p = 1.23457E-12   a0"));
}

// A grid narrower than a value: the cell says it is cut, the view elides
// with a mark, and the tooltip and the copy give the whole text, as they
// do for a cell that shows a shortened one.
void ReadableTest::cutCellEndsInAnEllipsisAndShowsItsWholeText() {
  TextGrid grid;
  grid.resize(200, 120);
  grid.SetColumnCount(2);
  grid.SetColumnWidths({40, 60});
  grid.SetRowCount(3);
  grid.SetCell(0, 0, "X");
  grid.SetCell(1, 0, "Y");
  grid.SetCell(0, 1, "100000000000000");
  grid.SetCell(1, 1, "0.387298", "0.387298334620742");
  grid.SetCell(0, 2, "1");
  grid.show();
  QVERIFY(QTest::qWaitForWindowExposed(&grid));
  QCOMPARE(grid.textElideMode(), Qt::ElideRight);
  QVERIFY(grid.IsCut(0, 1));
  QVERIFY(!grid.IsCut(0, 2));
  auto tipAt = [&](int column, int row) {
    QToolTip::hideText();
    const QRect cell = grid.visualRect(grid.model()->index(row - 1, column));
    QHelpEvent help(QEvent::ToolTip, cell.center(), grid.viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(grid.viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  QCOMPARE(tipAt(0, 1), QString("100000000000000"));
  QCOMPARE(tipAt(1, 1), QString("0.387298334620742"));
  QCOMPARE(grid.SelectionText(), QString("X\tY\n100000000000000\t0.387298334620742\n1\t\n"));
}

void ReadableTest::columnsWidenToTheirContentNeverBelowTheDesign() {
  TextGrid grid;
  grid.SetColumnCount(2);
  grid.SetColumnWidths({40, 60});
  grid.SetRowCount(2);
  grid.SetCell(0, 1, "100000000000000");
  grid.SetCell(1, 1, "1");
  grid.FitColumnsToContent();
  QVERIFY(!grid.IsCut(0, 1));
  QVERIFY(grid.columnWidth(0) > 40);
  QCOMPARE(grid.columnWidth(1), 60);
  grid.SetCell(0, 1, QString());
  grid.FitColumnsToContent();
  QCOMPARE(grid.columnWidth(0), 40);
}

QTEST_MAIN(ReadableTest)
#include "readable_test.moc"
