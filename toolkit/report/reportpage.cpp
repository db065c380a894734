// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/report/reportpage.h"

#include <QString>

#include "toolkit/report/reportchart.h"

namespace {

constexpr double kSpaceAbovePoints = 6;
constexpr double kChartGapPoints = 12;
// A chart's height against its width: room for its ticks, title and legend
// with a plot of about the shape of the windows' charts.
constexpr double kChartAspect = 0.72;
constexpr int kChartsInARow = 2;

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

void Append(std::vector<PageBand>& bands, std::vector<PageBand> more) {
  for (PageBand& band : more) bands.push_back(std::move(band));
}

// Each line of a wrapped heading is kept with the next, the last one with the first band of the
// block that follows. Only the first line gets the space above, so the lines stay close together.
std::vector<PageBand> HeadingBands(const std::string& text, const ReportFonts& fonts, double width,
                                   const QPaintDevice& device) {
  std::vector<PageBand> bands = TextBands(Text(text), fonts.Heading, width, device);
  for (PageBand& band : bands) band.KeepWithNext = true;
  AddSpaceAbove(bands.front(), Points(device, kSpaceAbovePoints));
  return bands;
}

// The colour is set on the placed texts, since TextBands leaves them at the default ink.
std::vector<PageBand> WarningBands(const std::string& text, const ReportFonts& fonts, double width,
                                   const QPaintDevice& device) {
  QFont bold = fonts.Body;
  bold.setBold(true);
  std::vector<PageBand> bands = TextBands(Text(text), bold, width, device);
  for (PageBand& band : bands) {
    for (PlacedText& line : band.Texts) line.Colour = kWarningColour;
  }
  return bands;
}

// The charts of blocks from first on that stand next to each other, at
// most a row of them; first moves past them.
PageBand ChartRow(const std::vector<ReportBlock>& blocks, size_t& first, const ReportFonts& fonts,
                  double width, const QPaintDevice& device) {
  const double gap = Points(device, kChartGapPoints);
  // The gaps come off before the width is shared: 1000 units with a gap of 20 give two charts of
  // 490 each, 490 * 0.72 = 352.8 high.
  const double chartWidth = (width - gap * (kChartsInARow - 1)) / kChartsInARow;
  std::vector<PageBand> charts;
  // The caller must stand on a chart, so that at least one is taken. A block of another kind ends
  // the row, and a third chart in sequence starts a new one.
  while (first < blocks.size() && blocks[first].Kind == ReportBlockKind::Chart &&
         charts.size() < kChartsInARow) {
    charts.push_back(ChartBand(blocks[first++].Chart, QSizeF(chartWidth, chartWidth * kChartAspect),
                               fonts, device));
  }
  // A chart left alone in its row keeps the width of half a row, so all charts of a report have
  // the same size.
  PageBand row = SideBySide(charts, gap);
  AddSpaceAbove(row, Points(device, kSpaceAbovePoints));
  return row;
}

}  // namespace

// Turns the blocks into bands in the document's order; where pages break is left to Paginate,
// which reads the KeepWithNext and Header set here and in TableBands.
std::vector<PageBand> DocumentBands(const ReportDocument& document, const ReportFonts& fonts,
                                    double width, const QPaintDevice& device) {
  std::vector<PageBand> bands;
  const std::vector<ReportBlock>& blocks = document.Blocks;
  for (size_t i = 0; i < blocks.size();) {
    const ReportBlock& block = blocks[i];
    switch (block.Kind) {
      case ReportBlockKind::Heading:
        Append(bands, HeadingBands(block.Text, fonts, width, device));
        break;
      case ReportBlockKind::Paragraph:
        Append(bands, TextBands(Text(block.Text), fonts.Body, width, device));
        break;
      case ReportBlockKind::Warning:
        Append(bands, WarningBands(block.Text, fonts, width, device));
        break;
      case ReportBlockKind::Table:
        Append(bands, TableBands(block.Table, fonts, width, device));
        break;
      case ReportBlockKind::Chart:
        bands.push_back(ChartRow(blocks, i, fonts, width, device));
        // ChartRow has already moved i past the charts it took; going on to the increment below
        // would skip a block.
        continue;
    }
    ++i;
  }
  return bands;
}

ReportHeader HeaderOf(const ReportDocument& document, const ReportPageTexts& texts) {
  // The values are matched to the fields of ReportHeader by position, so their order has to follow
  // the struct's.
  return {Text(document.Program),  Text(document.Version), Text(document.Title),
          Text(document.DataFile), Text(document.RunTime), texts};
}
