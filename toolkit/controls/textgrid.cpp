// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls/textgrid.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

#include "toolkit/controls/focusoutline.h"

namespace {

// The whole text of a cell that shows a shortened one.
constexpr int kWholeTextRole = Qt::UserRole + 1;
// The room a cell's text leaves at its sides: the margins the style draws
// with, and the grid line.
constexpr int kCellPadding = 12;

// The widest word of a text: the least width a column can wrap it to.
int WidestWord(const QFontMetrics& metrics, const QString& text) {
  // Stays 0 for an empty text or one of spaces only, as empty parts are skipped.
  int widest = 0;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    widest = std::max(widest, metrics.horizontalAdvance(word));
  return widest;
}

// The flags leave out ItemIsEditable and keep the cell selectable, which SelectionText relies on.
QTableWidgetItem* NewCell(const QString& text = QString()) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

TextGrid::TextGrid(QWidget* parent) : QTableWidget(parent) {
  OutlineWhenFocused(*this);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(24);
  horizontalHeader()->setFixedHeight(24);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setShowGrid(true);
  // A text wider than its cell ends in an ellipsis: a number cut short
  // without a mark would read as another number.
  setTextElideMode(Qt::ElideRight);
  // Wrapping stays off until WrapToWidth turns it on; IsCut reads this same setting to choose how
  // it measures.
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
  // Must come before the subtraction, since it changes fixedRows_. With the header fixed, a count
  // of 5 gives 4 table rows; a count of 1 first turns the header into table row 0, then keeps 1
  // row.
  if (count <= fixedRows_) UnfixHeader();
  setRowCount(count - fixedRows_);
}

void TextGrid::SetColumnWidths(const std::vector<int>& widths) {
  // Kept apart from the current widths, as the floor for FitColumnsToContent and WidthMissingFor.
  designedWidths_ = widths;
  for (int column = 0; column < static_cast<int>(widths.size()); ++column)
    setColumnWidth(column, widths[column]);
}

void TextGrid::FitColumnsToContent() {
  for (int column = 0; column < ColumnCount(); ++column) {
    // Starts from the designed width, not the current one, so a column widened for an earlier,
    // longer text can become narrower again.
    int width = column < static_cast<int>(designedWidths_.size())
                    ? designedWidths_[column]
                    : horizontalHeader()->defaultSectionSize();
    for (int row = 0; row < RowCount(); ++row)
      width = std::max(width, TextWidth(Cell(column, row)));
    setColumnWidth(column, width);
  }
}

int TextGrid::WidthMissingFor(const std::vector<QStringList>& columnTexts) const {
  // The scroll bar's room is counted whether or not the bar is showing. With a frame of 1, a bar
  // of 16 and columns adding up to 500, the grid needs 518; at a width of 480 the result is 38.
  int width = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  for (int column = 0; column < ColumnCount(); ++column) {
    int columnWidth = column < static_cast<int>(designedWidths_.size())
                          ? designedWidths_[column]
                          : horizontalHeader()->defaultSectionSize();
    if (column < static_cast<int>(columnTexts.size())) {
      for (const QString& text : columnTexts[column])
        columnWidth = std::max(columnWidth, TextWidth(text));
    }
    width += columnWidth;
  }
  return std::max(0, width - this->width());
}

void TextGrid::SetCell(int column, int row, const QString& text) {
  SetCell(column, row, text, text);
}

void TextGrid::SetCell(int column, int row, const QString& shown, const QString& whole) {
  QTableWidgetItem* item = CellItem(column, row);
  // A missing cell below the header is made on first use, but only inside the grid; a position
  // beyond it is dropped without an error.
  if (item == nullptr && row >= fixedRows_ && row < RowCount() && column >= 0 &&
      column < ColumnCount()) {
    item = NewCell();
    setItem(row - fixedRows_, column, item);
  }
  if (item == nullptr) return;
  item->setText(shown);
  // The whole text is stored only when it differs. Otherwise an empty variant clears one left by
  // an earlier call, and WholeText falls back to the shown text.
  item->setData(kWholeTextRole, whole == shown ? QVariant() : QVariant(whole));
}

QString TextGrid::Cell(int column, int row) const {
  QTableWidgetItem* found = CellItem(column, row);
  return found != nullptr ? found->text() : QString();
}

QString TextGrid::WholeText(int column, int row) const {
  QTableWidgetItem* found = CellItem(column, row);
  if (found == nullptr) return QString();
  const QVariant whole = found->data(kWholeTextRole);
  return whole.isValid() ? whole.toString() : found->text();
}

bool TextGrid::IsCut(int column, int row) const {
  const QString text = Cell(column, row);
  // Without wrapping the text is a single line, so its width alone decides; an empty text measures
  // 0.
  if (!wordWrap() || text.isEmpty()) return TextWidth(text) > columnWidth(column);
  const bool header = row < fixedRows_;
  const QFont font = header ? horizontalHeader()->font() : this->font();
  const int height = header ? horizontalHeader()->height() : rowHeight(row - fixedRows_);
  // A wrapped text is cut in either of two ways: one word is wider than the column, or its lines
  // are taller than the row.
  return WidestWord(QFontMetrics(font), text) + kCellPadding > columnWidth(column) ||
         WrappedHeight(text, font, columnWidth(column)) > height;
}

void TextGrid::WrapToWidth(int room) {
  const int columns = ColumnCount();
  std::vector<int> natural(columns);
  std::vector<int> least(columns);
  long long naturalSum = 0;
  long long leastSum = 0;
  const QFontMetrics header(horizontalHeader()->font());
  for (int column = 0; column < columns; ++column) {
    // The current widths are the starting point, so they have to be set or fitted before this
    // call.
    natural[column] = columnWidth(column);
    int word = WidestWord(header, Cell(column, 0));
    for (int row = 1; row < RowCount(); ++row)
      word = std::max(word, WidestWord(fontMetrics(), Cell(column, row)));
    // Bounded by the current width, so wrapping never widens a column.
    least[column] = std::min(natural[column], word + kCellPadding);
    naturalSum += natural[column];
    leastSum += least[column];
  }
  if (naturalSum <= room) return;
  // When even the least widths exceed the room, spare is 0: each column gets its least width and
  // the grid stays wider than room.
  const long long spare = std::max(0LL, room - leastSum);
  int headerHeight = horizontalHeader()->height();
  for (int column = 0; column < columns; ++column) {
    const long long wanted = natural[column] - least[column];
    // Widths of 200 and 100 with least widths of 80 and 60 in a room of 220 leave 80 to spare. The
    // columns want 120 and 40 more, 160 together, so they get 60 and 20 and end at 140 and 80.
    // Division rounds down, so the sum never passes the room; the 1 avoids dividing by zero when
    // no column can narrow.
    const int width =
        least[column] + static_cast<int>(wanted * spare / std::max(1LL, naturalSum - leastSum));
    setColumnWidth(column, width);
    headerHeight =
        std::max(headerHeight, WrappedHeight(Cell(column, 0), horizontalHeader()->font(), width));
  }
  horizontalHeader()->setDefaultAlignment(Qt::Alignment(
      Qt::AlignLeft | Qt::AlignVCenter | static_cast<Qt::AlignmentFlag>(Qt::TextWordWrap)));
  horizontalHeader()->setFixedHeight(headerHeight);
  setWordWrap(true);
  // Has to follow the new widths and the word wrap, as the row heights are computed from both.
  resizeRowsToContents();
}

int TextGrid::WrappedHeight(const QString& text, const QFont& font, int width) const {
  // The rectangle is tall enough not to limit the lines, and at least 1 wide even in a column
  // narrower than the padding.
  const QRect lines = QFontMetrics(font).boundingRect(
      QRect(0, 0, std::max(1, width - kCellPadding), 1 << 20), Qt::TextWordWrap, text);
  return lines.height();
}

int TextGrid::TextWidth(const QString& text) const {
  if (text.isEmpty()) return 0;
  return fontMetrics().horizontalAdvance(text) + kCellPadding;
}

QString TextGrid::SelectionText() const {
  int top = 0, bottom = RowCount() - 1, left = 0, right = ColumnCount() - 1;
  const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
  if (!ranges.isEmpty()) {
    // Selection ranges count table rows, without the fixed header; adding fixedRows_ turns them
    // into this class's row numbers.
    top = bottom = ranges.front().topRow() + fixedRows_;
    left = right = ranges.front().leftColumn();
    // Several ranges are merged into the one rectangle that encloses them.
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
      text += WholeText(column, row);
    }
    text += '\n';
  };
  if (RowCount() == 0) return text;
  // Row 0 is written first whatever is selected, and the loop starts at 1 at the earliest so that
  // it is not repeated. Selecting rows 3 to 4 gives rows 0, 3 and 4.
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
    // An ignored key event goes on to the parent widget, which is how the page control gets it.
    event->ignore();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

// Over a cell that is cut or shows a shortened text, the tooltip gives the
// whole text; elsewhere the grid's own hint.
bool TextGrid::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    if (index.isValid()) {
      const int row = index.row() + fixedRows_;
      const QString whole = WholeText(index.column(), row);
      if (whole != Cell(index.column(), row) || IsCut(index.column(), row)) {
        // The cell's rectangle makes the tooltip disappear once the mouse leaves that cell.
        QToolTip::showText(help->globalPos(), whole, viewport(), visualRect(index));
        return true;
      }
    }
  }
  return QTableWidget::viewportEvent(event);
}

QTableWidgetItem* TextGrid::CellItem(int column, int row) const {
  // While the header is fixed, row 0 lives in the header items and the table's own rows begin at
  // row 1. The result is null where no item has been set, so callers check it.
  if (row < fixedRows_) return horizontalHeaderItem(column);
  return item(row - fixedRows_, column);
}

void TextGrid::UnfixHeader() {
  if (fixedRows_ == 0) return;
  // The new table row takes over row 0 and pushes the others down by one. With fixedRows_ at 0
  // afterwards, each cell keeps the column and row it had.
  insertRow(0);
  for (int column = 0; column < ColumnCount(); ++column) {
    setItem(0, column, NewCell(horizontalHeaderItem(column)->text()));
    horizontalHeaderItem(column)->setText(QString());
  }
  horizontalHeader()->hide();
  fixedRows_ = 0;
}
