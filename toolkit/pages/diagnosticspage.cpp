// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/pages/diagnosticspage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QXYSeries>
#include <algorithm>
#include <numeric>

#include "toolkit/controls/look.h"

namespace {

// Each chart's least size: two side by side fill a page of about 830
// pixels, two rows of them a screen of 768.
constexpr int kChartWidth = 360;
constexpr int kChartHeight = 230;
// The charts' titles, small enough for the longest on a chart of least
// width.
constexpr int kTitlePixels = 12;
// A click this close to a point (in pixels) picks it.
constexpr double kPickDistance = 8;
// The tint of a flagged row, behind its mark.
const QColor kFlaggedTint(255, 228, 196);

QList<QPointF> Points(const std::vector<ChartPoint>& points) {
  QList<QPointF> list;
  for (const ChartPoint& p : points) list << QPointF(p.x, p.y);
  return list;
}

}  // namespace

DiagnosticsPage::DiagnosticsPage(const QString& emptyText, const DiagnosticsPageTexts& texts,
                                 QWidget* parent)
    : StatsPanel(emptyText, parent), texts_(texts) {}

void DiagnosticsPage::Clear() {
  plots_.clear();
  charts_.clear();
  copyButtons_.clear();
  saveButtons_.clear();
  table_ = nullptr;
  chartGrid_ = nullptr;
  selectionLine_ = nullptr;
  selected_ = 0;
  StatsPanel::Clear();
}

void DiagnosticsPage::Show(const std::vector<DiagnosticChart>& charts,
                           const std::vector<std::string>& lines, const TextTable& table,
                           const std::vector<bool>& flagged) {
  Clear();
  AddLines(lines);
  chartGrid_ = NewChartGrid(charts);
  AddWidget(chartGrid_);
  FitChartsToView();
  selectionLine_ = new QLabel(QString::fromUtf8(texts_.noSelection), this);
  selectionLine_->setWordWrap(true);
  selectionLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  AddWidget(selectionLine_);
  table_ = AddTable(table);
  table_->setObjectName(QStringLiteral("DiagTable"));
  // Eleven columns of numbers cannot wrap to a narrow page: the table keeps
  // its numbers whole and the page scrolls sideways to it.
  table_->setWordWrap(false);
  table_->FitColumnsToContent();
  int width = 2 * table_->frameWidth();
  for (int column = 0; column < table_->columnCount(); ++column) {
    width += table_->columnWidth(column);
  }
  table_->setMinimumWidth(width);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  TintFlagged(flagged);
  connect(table_, &QTableWidget::itemSelectionChanged, this, &DiagnosticsPage::TableRowChosen);
  // Controls made now would come last in the window's Tab order: they
  // follow the page itself, chart by chart, then the table.
  QWidget* previous = this;
  for (int i = 0; i < copyButtons_.size(); ++i) {
    for (Button* next : {copyButtons_[i], saveButtons_[i]}) {
      setTabOrder(previous, next);
      previous = next;
    }
  }
  setTabOrder(previous, table_);
}

QWidget* DiagnosticsPage::NewChartGrid(const std::vector<DiagnosticChart>& charts) {
  auto* grid = new QWidget(this);
  auto* layout = new QGridLayout(grid);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  for (size_t i = 0; i < charts.size(); ++i) {
    layout->addWidget(NewChartCell(charts[i], static_cast<int>(i) + 1, grid),
                      static_cast<int>(i / 2), static_cast<int>(i % 2));
  }
  return grid;
}

QWidget* DiagnosticsPage::NewChartCell(const DiagnosticChart& chart, int number, QWidget* parent) {
  auto* cell = new QWidget(parent);
  auto* layout = new QVBoxLayout(cell);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* view = new ChartView(cell);
  view->setObjectName(QStringLiteral("DiagChart%1").arg(number));
  const QString title = QString::fromStdString(chart.Title);
  view->chart()->setTitle(title);
  view->setAccessibleName(title);
  view->SetPlotAreaColor(ButtonFaceColor());
  view->SetPanelColor(ButtonFaceColor());
  view->setCursor(Qt::PointingHandCursor);
  view->setMinimumSize(kChartWidth, kChartHeight);
  QFont titleFont = font();
  titleFont.setPixelSize(kTitlePixels);
  titleFont.setBold(true);
  view->chart()->setTitleFont(titleFont);

  Plot plot{view, nullptr, nullptr, {}, chart.Points};
  {
    const ChartView::ScaleOnce once(*view);
    for (size_t k = 0; k < chart.Lines.size(); ++k) {
      ChartSeries* line = view->AddLineSeries(QStringLiteral("Line%1").arg(k + 1));
      if (chart.Lines[k].Dashed) line->Series()->setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
      line->SetPoints(Points(chart.Lines[k].Points));
    }
    plot.points = view->AddPointSeries(QStringLiteral("Points"), 3);
    plot.mark = view->AddPointSeries(QStringLiteral("Mark"), 6);
    plot.mark->Series()->setColor(Qt::red);
    QList<QPointF> points;
    for (const DiagnosticPoint& p : chart.Points) points << QPointF(p.at.x, p.at.y);
    plot.points->SetPoints(points);
  }
  // The series keeps its points in increasing x, those of one x in order.
  std::vector<size_t> order(chart.Points.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return chart.Points[a].at.x < chart.Points[b].at.x; });
  for (size_t k : order) plot.rows.push_back(chart.Points[k].Row);
  view->viewport()->installEventFilter(this);
  plots_.push_back(plot);
  charts_.append(view);
  layout->addWidget(view, 1);

  auto* buttons = new QHBoxLayout;
  auto* copy = new Button(QString::fromUtf8(texts_.copy), cell);
  copy->setObjectName(QStringLiteral("DiagCopy%1").arg(number));
  copy->setAccessibleName(QString::fromUtf8(texts_.copyName) + title);
  auto* save = new Button(QString::fromUtf8(texts_.save), cell);
  save->setObjectName(QStringLiteral("DiagSave%1").arg(number));
  save->setAccessibleName(QString::fromUtf8(texts_.saveName) + title);
  connect(copy, &QPushButton::clicked, this, [this, view] { emit CopyChartAsked(view); });
  connect(save, &QPushButton::clicked, this, [this, view] { emit SaveChartAsked(view); });
  buttons->addStretch();
  buttons->addWidget(copy);
  buttons->addWidget(save);
  layout->addLayout(buttons);
  copyButtons_.append(copy);
  saveButtons_.append(save);
  return cell;
}

void DiagnosticsPage::TintFlagged(const std::vector<bool>& flagged) {
  for (size_t r = 0; r < flagged.size(); ++r) {
    if (!flagged[r]) continue;
    const int row = static_cast<int>(r) + 1 - table_->FixedRows();
    for (int c = 0; c < table_->columnCount(); ++c) {
      if (QTableWidgetItem* item = table_->item(row, c)) item->setBackground(kFlaggedTint);
    }
  }
}

int DiagnosticsPage::ObservationAt(const ChartView& chart, QPoint place) const {
  for (const Plot& plot : plots_) {
    if (plot.chart != &chart) continue;
    QXYSeries* series = plot.points->Series();
    int nearest = 0;
    double best = kPickDistance;
    for (int k = 0; k < series->count() && k < static_cast<int>(plot.rows.size()); ++k) {
      const QPointF scene = chart.chart()->mapToPosition(series->at(k), series);
      const QPointF drawn = chart.mapFromScene(scene);
      const double distance = QLineF(drawn, QPointF(place)).length();
      if (distance <= best) {
        best = distance;
        nearest = plot.rows[k];
      }
    }
    return nearest;
  }
  return 0;
}

void DiagnosticsPage::resizeEvent(QResizeEvent* event) {
  StatsPanel::resizeEvent(event);
  FitChartsToView();
}

// The charts and the lines take the view's width, however wide the table
// below makes the page: a chart half out of view cannot be read, nor a
// line that runs past the edge.
void DiagnosticsPage::FitChartsToView() {
  if (chartGrid_ == nullptr) return;
  const int width = std::max(viewport()->width() - 16, 0);
  chartGrid_->setMaximumWidth(width);
  for (QLabel* label : widget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
    label->setMaximumWidth(width);
  }
}

bool DiagnosticsPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    for (const Plot& plot : plots_) {
      if (plot.chart->viewport() != watched || mouse->button() != Qt::LeftButton) continue;
      if (const int row = ObservationAt(*plot.chart, mouse->position().toPoint())) {
        SelectObservation(row);
      }
    }
  }
  return StatsPanel::eventFilter(watched, event);
}

void DiagnosticsPage::SelectObservation(int row) {
  if (table_ == nullptr || row < 1 || row >= table_->RowCount()) return;
  table_->selectRow(row - table_->FixedRows());
}

void DiagnosticsPage::TableRowChosen() {
  const QList<QTableWidgetItem*> items = table_->selectedItems();
  MarkObservation(items.isEmpty() ? 0 : items.front()->row() + table_->FixedRows());
}

void DiagnosticsPage::MarkObservation(int row) {
  selected_ = row;
  for (Plot& plot : plots_) {
    QList<QPointF> marks;
    for (const DiagnosticPoint& p : plot.source) {
      if (p.Row == row) marks << QPointF(p.at.x, p.at.y);
    }
    plot.mark->SetPoints(marks);
  }
  if (row == 0) {
    selectionLine_->setText(QString::fromUtf8(texts_.noSelection));
    return;
  }
  QStringList values;
  for (int c = 0; c < table_->ColumnCount(); ++c) {
    const QString text = table_->Cell(c, row);
    if (!text.isEmpty()) values << table_->Cell(c, 0) + " = " + text;
  }
  selectionLine_->setText(QString::fromUtf8(texts_.selected) + values.join(QStringLiteral("; ")));
}
