// A grid of text cells addressed as (column, row); row 0 is the header row.
// While it is fixed, row 0 is shown as the grid's header and stays in view;
// when the row count falls to the fixed rows or below, the header stops
// being fixed and becomes an ordinary first row, and stays so. The copy key
// (Ctrl+C) asks for the selection to be copied; the window decides where.
// Ctrl+Tab and Ctrl+Shift+Tab pass on to the page control around it. A
// text wider than its cell is cut at the cell's edge, not elided.
#pragma once

#include <QTableWidget>

class TextGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit TextGrid(QWidget* parent = nullptr);

  void SetColumnCount(int count);
  void SetRowCount(int count);
  int RowCount() const { return QTableWidget::rowCount() + fixedRows_; }
  int ColumnCount() const { return QTableWidget::columnCount(); }
  int FixedRows() const { return fixedRows_; }

  void SetCell(int column, int row, const QString& text);
  QString Cell(int column, int row) const;

  // The selected cells, or every cell when none is selected, one line per
  // row ending in a line feed, cells separated by tabs; the first line
  // holds row 0 (the header) of the same columns.
  QString SelectionText() const;

 signals:
  void CopyAsked();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QTableWidgetItem* CellItem(int column, int row) const;
  void UnfixHeader();

  int fixedRows_ = 1;
};
