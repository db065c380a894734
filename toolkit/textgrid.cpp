#include "textgrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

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
  // A text wider than its cell shows its leading characters, cut at the
  // cell's edge: the digits that matter most stay in view.
  setTextElideMode(Qt::ElideNone);
  setWordWrap(false);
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

QString TextGrid::SelectionText() const {
  int top = 0, bottom = RowCount() - 1, left = 0, right = ColumnCount() - 1;
  const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
  if (!ranges.isEmpty()) {
    top = bottom = ranges.front().topRow() + fixedRows_;
    left = right = ranges.front().leftColumn();
    for (const QTableWidgetSelectionRange& range : ranges) {
      top = std::min(top, range.topRow() + fixedRows_);
      bottom = std::max(bottom, range.bottomRow() + fixedRows_);
      left = std::min(left, range.leftColumn());
      right = std::max(right, range.rightColumn());
    }
  }
  QString text;
  auto addRow = [&](int row) {
    for (int column = left; column <= right; ++column) {
      if (column > left) text += '\t';
      text += Cell(column, row);
    }
    text += '\n';
  };
  if (RowCount() == 0) return text;
  addRow(0);
  for (int row = std::max(top, 1); row <= bottom; ++row) addRow(row);
  return text;
}

void TextGrid::keyPressEvent(QKeyEvent* event) {
  // The view's own copy would put only the current cell on the clipboard.
  if (event->matches(QKeySequence::Copy)) {
    event->accept();
    emit CopyAsked();
    return;
  }
  // Ctrl+Tab and Ctrl+Shift+Tab belong to the page control around the
  // grid, not to moving between cells.
  if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
      event->modifiers().testFlag(Qt::ControlModifier)) {
    event->ignore();
    return;
  }
  QTableWidget::keyPressEvent(event);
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
