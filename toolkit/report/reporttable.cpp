// SPDX-License-Identifier: GPL-3.0-or-later
// A report's table on the page: its columns as wide as their cells, the
// header's words wrapped where the page is narrower than the table, and the
// whole table set smaller only where its cells alone are too wide.
#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <numeric>

#include "toolkit/report/reportlayout.h"

namespace {

// A table is never set smaller than this.
constexpr double kSmallestTablePoints = 3;
constexpr double kShrinkStep = 0.95;
// The room on either side of a cell's text, and above the caption.
constexpr double kCellPaddingPoints = 3;
constexpr double kSpaceAbovePoints = 6;
constexpr double kRuleWidthPoints = 0.5;

// Widths and Header have one entry for each column. A width includes the padding on both sides, so
// a text's box is narrower than its column by twice the padding.
struct Columns {
  std::vector<double> Widths;
  std::vector<QStringList> Header;  // each column's header, line by line
  double Total() const { return std::accumulate(Widths.begin(), Widths.end(), 0.0); }
};

// The narrowest a header can be wrapped to without breaking a word; 0 for an empty one.
double WidestWord(const QString& text, const QFont& font, const QPaintDevice& device) {
  double widest = 0;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    widest = std::max(widest, TextWidth(word, font, device));
  return widest;
}

// The cells' widths first; the headers whole where the page has room for
// them, otherwise wrapped, the room left given to the widest headers.
Columns LayOutColumns(const ReportTable& table, const QFont& font, const QFont& bold, double width,
                      const QPaintDevice& device) {
  const double padding = 2 * Points(device, kCellPaddingPoints);
  // The header row sets the number of columns. A shorter row leaves its last places blank, and
  // cells beyond the header are neither measured nor placed.
  const size_t count = table.Header.size();
  std::vector<double> cells(count, 0), whole(count, 0);
  Columns columns{std::vector<double>(count, 0), std::vector<QStringList>(count)};
  for (size_t c = 0; c < count; ++c) {
    for (const std::vector<std::string>& row : table.Rows) {
      if (c < row.size())
        cells[c] = std::max(cells[c], TextWidth(QString::fromStdString(row[c]), font, device));
    }
    const QString header = QString::fromStdString(table.Header[c]);
    whole[c] = std::max(cells[c], TextWidth(header, bold, device)) + padding;
    // The least width a column can have: its cells, which do not wrap, and its header's longest
    // word. The whole width above is what the header would need on a single line.
    columns.Widths[c] = std::max(cells[c], WidestWord(header, bold, device)) + padding;
  }
  const double room = width - columns.Total();
  double wanted = 0;
  for (size_t c = 0; c < count; ++c) wanted += whole[c] - columns.Widths[c];
  for (size_t c = 0; c < count; ++c) {
    // With room 60 and wanted 120 the share is 0.5, so a header lacking 80 gets 40 and one lacking
    // 40 gets 20. When nothing is wanted the first case applies, which also avoids dividing by
    // zero. Without room the columns stay at their least width, and the total may exceed the page.
    const double share = wanted <= std::max(0.0, room) ? 1 : std::max(0.0, room) / wanted;
    columns.Widths[c] += (whole[c] - columns.Widths[c]) * share;
    columns.Header[c] = WrappedLines(QString::fromStdString(table.Header[c]), bold,
                                     columns.Widths[c] - padding, device);
  }
  return columns;
}

// One cell a line, the texts at the columns' places.
PageBand RowBand(const std::vector<QStringList>& cells, const Columns& columns,
                 const std::vector<ReportAlign>& align, const QFont& font,
                 const QPaintDevice& device) {
  const double line = LineHeight(font, device);
  const double padding = Points(device, kCellPaddingPoints);
  PageBand band;
  double left = 0;
  for (size_t c = 0; c < columns.Widths.size(); ++c) {
    // A column without an alignment of its own is set to the left.
    const bool right = c < align.size() && align[c] == ReportAlign::Right;
    const QStringList lines = c < cells.size() ? cells[c] : QStringList();
    for (int k = 0; k < lines.size(); ++k) {
      band.Texts.push_back({QRectF(left + padding, k * line, columns.Widths[c] - 2 * padding, line),
                            lines[k], font, right ? Qt::AlignRight : Qt::AlignLeft});
    }
    band.Height = std::max(band.Height, static_cast<double>(lines.size()) * line);
    left += columns.Widths[c];
  }
  // A row without any cells still takes up one line.
  band.Height = std::max(band.Height, line);
  return band;
}

// Puts each cell in a list of one line, the form a wrapped header has, so that RowBand can set
// both.
std::vector<QStringList> Cells(const std::vector<std::string>& row) {
  std::vector<QStringList> cells;
  cells.reserve(row.size());
  for (const std::string& cell : row) cells.push_back({QString::fromStdString(cell)});
  return cells;
}

// The caption wraps at the page's width, not the table's, and each of its lines is kept with the
// next, the last with the header row.
std::vector<PageBand> CaptionBands(const std::string& caption, const ReportFonts& fonts,
                                   double width, const QPaintDevice& device) {
  QFont bold = fonts.Body;
  bold.setBold(true);
  std::vector<PageBand> bands = TextBands(QString::fromStdString(caption), bold, width, device);
  for (PageBand& band : bands) band.KeepWithNext = true;
  AddSpaceAbove(bands.front(), Points(device, kSpaceAbovePoints));
  return bands;
}

}  // namespace

std::vector<PageBand> TableBands(const ReportTable& table, const ReportFonts& fonts, double width,
                                 const QPaintDevice& device) {
  QFont font = fonts.Table;
  QFont bold = font;
  bold.setBold(true);
  Columns columns = LayOutColumns(table, font, bold, width, device);
  // Each step takes 5 percent off, 8 to 7.6 to 7.22 points, and measures all columns again in the
  // new fonts. The size is held at the smallest one exactly, so the loop ends there even if the
  // table is still too wide.
  while (columns.Total() > width && font.pointSizeF() > kSmallestTablePoints) {
    font.setPointSizeF(std::max(kSmallestTablePoints, font.pointSizeF() * kShrinkStep));
    bold.setPointSizeF(font.pointSizeF());
    columns = LayOutColumns(table, font, bold, width, device);
  }
  const double tableWidth = columns.Total();
  const double rule = Points(device, kRuleWidthPoints);
  std::vector<PageBand> bands;
  if (!table.Caption.empty()) bands = CaptionBands(table.Caption, fonts, width, device);
  auto header =
      std::make_shared<PageBand>(RowBand(columns.Header, columns, table.Align, bold, device));
  // The band grows by the rule's thickness and the line runs through the middle of that strip, so
  // the rule lies wholly inside the band and clear of the next row.
  header->Height += rule;
  header->Rules.push_back(
      QLineF(0, header->Height - rule / 2, tableWidth, header->Height - rule / 2));
  header->KeepWithNext = true;
  // A copy goes into the table, while the rows share the original for Paginate to repeat. The
  // header must therefore be complete, rule and KeepWithNext included, before this line.
  bands.push_back(*header);
  for (const std::vector<std::string>& row : table.Rows) {
    bands.push_back(RowBand(Cells(row), columns, table.Align, font, device));
    bands.back().Header = header;
  }
  // Taken once all bands are in, since adding another could move them in memory. In a table
  // without rows this is the copy of the header, and the shared one stays as it was.
  PageBand& last = bands.back();
  last.Rules.push_back(QLineF(0, last.Height + rule / 2, tableWidth, last.Height + rule / 2));
  last.Height += rule;
  return bands;
}
