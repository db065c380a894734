// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls/statspanel.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "toolkit/controls/focusoutline.h"
#include "toolkit/controls/readablenumber.h"

namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

QLabel* NewParagraph(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

}  // namespace

StatsPanel::StatsPanel(const QString& emptyText, QWidget* parent)
    : QScrollArea(parent), emptyText_(emptyText), content_(new QWidget), layout_(nullptr) {
  setWidgetResizable(true);
  setFocusPolicy(Qt::StrongFocus);
  OutlineWhenFocused(*this);
  setFrameShape(QFrame::StyledPanel);
  content_->setAutoFillBackground(false);
  layout_ = new QVBoxLayout(content_);
  layout_->setContentsMargins(8, 8, 8, 8);
  layout_->setSpacing(6);
  layout_->addStretch();
  setWidget(content_);
  Clear();
}

void StatsPanel::Clear() {
  // A table that goes keeps the focus on the page rather than letting it
  // fall to a control elsewhere in the window.
  if (QWidget* focused = window()->focusWidget();
      focused != nullptr && content_->isAncestorOf(focused))
    setFocus(Qt::OtherFocusReason);
  tables_.clear();
  emptyNote_ = nullptr;
  while (layout_->count() > 1) {
    QLayoutItem* item = layout_->takeAt(0);
    delete item->widget();
    delete item;
  }
  emptyNote_ = NewParagraph(emptyText_, content_);
  AddWidget(emptyNote_);
}

void StatsPanel::AddLines(const std::vector<std::string>& lines) {
  QString text;
  for (const std::string& line : lines) text += (text.isEmpty() ? "" : "\n") + Text(line);
  QLabel* paragraph = NewParagraph(ReadableNumbers(text), content_);
  if (paragraph->text() != text) paragraph->setToolTip(text);
  AddWidget(paragraph);
}

TextGrid* StatsPanel::AddTable(const TextTable& table) {
  auto* caption = new QLabel(Text(table.Name), content_);
  QFont bold = caption->font();
  bold.setBold(true);
  caption->setFont(bold);
  AddWidget(caption);

  auto* grid = new TextGrid(content_);
  grid->SetColumnCount(static_cast<int>(table.Header.size()));
  grid->SetRowCount(static_cast<int>(table.Rows.size()) + 1);
  for (size_t c = 0; c < table.Header.size(); ++c) {
    grid->SetCell(static_cast<int>(c), 0, Text(table.Header[c]));
  }
  for (size_t r = 0; r < table.Rows.size(); ++r) {
    for (size_t c = 0; c < table.Rows[r].size(); ++c) {
      const QString whole = Text(table.Rows[r][c]);
      grid->SetCell(static_cast<int>(c), static_cast<int>(r) + 1, ReadableNumber(whole), whole);
    }
  }
  grid->setAccessibleName(Text(table.Name));
  // Tab leaves the table for the next one rather than moving between cells.
  grid->setTabKeyNavigation(false);
  grid->setFocusPolicy(Qt::StrongFocus);
  grid->SetColumnWidths(std::vector<int>(table.Header.size(), 0));
  grid->FitColumnsToContent();
  // Headers and remarks wrap where the page is narrower than the table.
  grid->WrapToWidth(ContentRoom());
  // Wide and tall enough for every cell, and as wide as the page where
  // that is wider: the page scrolls instead of the table, where its
  // numbers alone are wider.
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->horizontalHeader()->setStretchLastSection(true);
  int width = 2 * grid->frameWidth();
  for (int column = 0; column < grid->columnCount(); ++column) width += grid->columnWidth(column);
  grid->setMinimumWidth(width);
  int height = grid->horizontalHeader()->height() + 2 * grid->frameWidth();
  for (int row = 0; row < grid->rowCount(); ++row) height += grid->rowHeight(row);
  grid->setFixedHeight(height);
  connect(grid, &TextGrid::CopyAsked, this, [this, grid] { emit CopyAsked(grid); });
  AddWidget(grid);
  tables_.append(grid);
  return grid;
}

// The width a table has on the page: the panel's less its frame, its
// vertical scroll bar and the content's margins.
int StatsPanel::ContentRoom() const {
  const QMargins margins = layout_->contentsMargins();
  return width() - 2 * frameWidth() -
         style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) - margins.left() -
         margins.right();
}

void StatsPanel::showEvent(QShowEvent* event) {
  QScrollArea::showEvent(event);
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
}

// Above the stretch that keeps the content at the top; the first content
// replaces the empty text.
void StatsPanel::AddWidget(QWidget* widget) {
  if (emptyNote_ != nullptr && widget != emptyNote_) {
    delete emptyNote_;
    emptyNote_ = nullptr;
  }
  layout_->insertWidget(layout_->count() - 1, widget);
}
