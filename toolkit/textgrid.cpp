#include "textgrid.h"

#include <QHeaderView>

namespace {

QTableWidgetItem* NewCell(const QString& text = QString()) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

TextGrid::TextGrid(QWidget* parent) : QTableWidget(parent) {
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(24);
  horizontalHeader()->setFixedHeight(24);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setShowGrid(true);
}

void TextGrid::SetColumnCount(int count) {
  int old = ColumnCount();
  setColumnCount(count);
  // A column without a header item would show its number in the header.
  for (int column = old; column < count; ++column) setHorizontalHeaderItem(column, NewCell());
}

void TextGrid::SetRowCount(int count) {
  if (count < 0) count = 0;
  if (count <= fixedRows_) UnfixHeader();
  setRowCount(count - fixedRows_);
}

void TextGrid::SetCell(int column, int row, const QString& text) {
  QTableWidgetItem* item = CellItem(column, row);
  if (item != nullptr) {
    item->setText(text);
  } else if (row >= fixedRows_ && row < RowCount() && column >= 0 && column < ColumnCount()) {
    setItem(row - fixedRows_, column, NewCell(text));
  }
}

QString TextGrid::Cell(int column, int row) const {
  QTableWidgetItem* found = CellItem(column, row);
  return found != nullptr ? found->text() : QString();
}

QTableWidgetItem* TextGrid::CellItem(int column, int row) const {
  if (row < fixedRows_) return horizontalHeaderItem(column);
  return item(row - fixedRows_, column);
}

void TextGrid::UnfixHeader() {
  if (fixedRows_ == 0) return;
  insertRow(0);
  for (int column = 0; column < ColumnCount(); ++column) {
    setItem(0, column, NewCell(horizontalHeaderItem(column)->text()));
    horizontalHeaderItem(column)->setText(QString());
  }
  horizontalHeader()->hide();
  fixedRows_ = 0;
}
