// A grid of text cells addressed as (column, row); row 0 is the header row.
// While it is fixed, row 0 is shown as the grid's header and stays in view;
// when the row count falls to the fixed rows or below, the header stops
// being fixed and becomes an ordinary first row, and stays so.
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

 private:
  QTableWidgetItem* CellItem(int column, int row) const;
  void UnfixHeader();

  int fixedRows_ = 1;
};
