// SPDX-License-Identifier: GPL-3.0-or-later
// A grid of text cells addressed as (column, row); row 0 is the header row.
// While it is fixed, row 0 is shown as the grid's header and stays in view;
// when the row count falls to the fixed rows or below, the header stops
// being fixed and becomes an ordinary first row, and stays so. The copy key
// (Ctrl+C) asks for the selection to be copied; the window decides where.
// Ctrl+Tab and Ctrl+Shift+Tab pass on to the page control around it.
// Columns are never narrower than designed and widen to their content when
// asked; a text that still does not fit its cell ends in an ellipsis, and
// its tooltip gives it whole. A cell may show a shortened text: its tooltip
// and the copy give the whole one.
#pragma once

#include <QTableWidget>
#include <vector>

class TextGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit TextGrid(QWidget* parent = nullptr);

  void SetColumnCount(int count);
  void SetRowCount(int count);
  int RowCount() const { return QTableWidget::rowCount() + fixedRows_; }
  int ColumnCount() const { return QTableWidget::columnCount(); }
  int FixedRows() const { return fixedRows_; }

  // The designed widths, from the first column on; the columns get them.
  void SetColumnWidths(const std::vector<int>& widths);
  // Every column as wide as its widest text, header included, and never
  // narrower than designed.
  void FitColumnsToContent();
  // How much wider than now the grid must be to show, beside its vertical
  // scroll bar, columns wide enough for the widest of their texts (one list
  // a column, from the first on), never narrower than designed.
  int WidthMissingFor(const std::vector<QStringList>& columnTexts) const;
  // Where the columns together are wider than room, texts of several words
  // (headers, remarks) wrap: each column narrows towards its widest word,
  // the room left shared in proportion to what the columns would take, and
  // the rows and the header grow to their lines.
  void WrapToWidth(int room);

  void SetCell(int column, int row, const QString& text);
  // The cell shows `shown`; its tooltip and the copy give `whole`.
  void SetCell(int column, int row, const QString& shown, const QString& whole);
  QString Cell(int column, int row) const;
  QString WholeText(int column, int row) const;
  // Whether the cell's text is wider than the cell shows.
  bool IsCut(int column, int row) const;

  // The selected cells, or every cell when none is selected, one line per
  // row ending in a line feed, cells separated by tabs; the first line
  // holds row 0 (the header) of the same columns.
  QString SelectionText() const;

 signals:
  void CopyAsked();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  QTableWidgetItem* CellItem(int column, int row) const;
  void UnfixHeader();
  int TextWidth(const QString& text) const;
  int WrappedHeight(const QString& text, const QFont& font, int width) const;

  int fixedRows_ = 1;
  std::vector<int> designedWidths_;
};
