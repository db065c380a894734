// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/report/reportchart.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <limits>

#include "toolkit/chart/axisticks.h"
#include "toolkit/controls/localedecimal.h"

namespace {

constexpr double kPaddingPoints = 3;
constexpr double kTickPoints = 3;
constexpr int kMostTicks = 6;
constexpr double kLegendSamplePoints = 14;

struct Extent {
  long double low = std::numeric_limits<long double>::infinity();
  long double high = -std::numeric_limits<long double>::infinity();
  void Take(double value) {
    if (!std::isfinite(value)) return;
    low = std::min<long double>(low, value);
    high = std::max<long double>(high, value);
  }
  AxisRange Range() const { return low <= high ? DataRange(low, high) : AxisRange{}; }
};

double Width(const QString& text, const QFont& font, const QPaintDevice& device) {
  const QFontMetricsF metrics(font, &device);
  return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width());
}

// Ticks whose labels, side by side along length, leave a gap between them.
std::vector<AxisTick> FittingTicks(AxisRange range, double length, bool sideBySide,
                                   const QFont& font, const QPaintDevice& device) {
  const double lineHeight = QFontMetricsF(font, &device).height();
  for (int count = kMostTicks; count > 1; --count) {
    std::vector<AxisTick> ticks = NiceTicks(range, count, LocaleDecimalSeparator());
    double room = 0;
    for (const AxisTick& tick : ticks) {
      room += sideBySide ? Width(QString::fromStdString(tick.label), font, device) : lineHeight;
    }
    if (room * 1.5 <= length || count == 2) return ticks;
  }
  return {};
}

double Fraction(long double value, AxisRange range) {
  return static_cast<double>((value - range.low) / (range.high - range.low));
}

class ChartFrame {
 public:
  ChartFrame(QRectF plot, AxisRange x, AxisRange y) : plot_(plot), x_(x), y_(y) {}
  QPointF At(ChartPoint point) const {
    return {plot_.left() + Fraction(point.x, x_) * plot_.width(),
            plot_.bottom() - Fraction(point.y, y_) * plot_.height()};
  }
  QPolygonF Polygon(const std::vector<ChartPoint>& points) const {
    QPolygonF polygon;
    for (const ChartPoint& point : points) polygon << At(point);
    return polygon;
  }
  PageShape Shape(PageShape::Kind kind, QPolygonF points, int colour) const {
    return {kind, std::move(points), plot_, colour};
  }

 private:
  QRectF plot_;
  AxisRange x_;
  AxisRange y_;
};

void AddXTicks(PageBand& band, const std::vector<AxisTick>& ticks, QRectF plot, AxisRange range,
               double width, const QFont& font, const QPaintDevice& device) {
  const double lineHeight = QFontMetricsF(font, &device).height();
  const double tick = Points(device, kTickPoints);
  for (const AxisTick& value : ticks) {
    const double x = plot.left() + Fraction(value.value, range) * plot.width();
    band.Rules.push_back(QLineF(x, plot.bottom(), x, plot.bottom() + tick));
    const QString label = QString::fromStdString(value.label);
    const double labelWidth = Width(label, font, device);
    const double left = std::clamp(x - labelWidth / 2, 0.0, width - labelWidth);
    band.Texts.push_back({QRectF(left, plot.bottom() + tick, labelWidth, lineHeight), label, font,
                          Qt::AlignHCenter});
  }
}

void AddYTicks(PageBand& band, const std::vector<AxisTick>& ticks, QRectF plot, AxisRange range,
               const QFont& font, const QPaintDevice& device) {
  const double lineHeight = QFontMetricsF(font, &device).height();
  const double tick = Points(device, kTickPoints);
  for (const AxisTick& value : ticks) {
    const double y = plot.bottom() - Fraction(value.value, range) * plot.height();
    band.Rules.push_back(QLineF(plot.left() - tick, y, plot.left(), y));
    const double labelLeft = 0;
    band.Texts.push_back(
        {QRectF(labelLeft, y - lineHeight / 2, plot.left() - tick - labelLeft, lineHeight),
         QString::fromStdString(value.label), font, Qt::AlignRight});
  }
}

double WidestLabel(const std::vector<AxisTick>& ticks, const QFont& font,
                   const QPaintDevice& device) {
  double widest = 0;
  for (const AxisTick& tick : ticks)
    widest = std::max(widest, Width(QString::fromStdString(tick.label), font, device));
  return widest;
}

// The kind of shape and the colour of a series.
PageShape::Kind ShapeOf(ReportSeriesKind kind) {
  switch (kind) {
    case ReportSeriesKind::Points:
      return PageShape::Kind::Points;
    case ReportSeriesKind::DashedLine:
      return PageShape::Kind::DashedLine;
    case ReportSeriesKind::BandEdge:
      return PageShape::Kind::Area;
    case ReportSeriesKind::Line:
      break;
  }
  return PageShape::Kind::Line;
}

int ColourOf(ReportSeriesKind kind) {
  switch (kind) {
    case ReportSeriesKind::Points:
      return kInk;
    case ReportSeriesKind::DashedLine:
      return kGuideColour;
    case ReportSeriesKind::BandEdge:
      return kBandColour;
    case ReportSeriesKind::Line:
      break;
  }
  return kCurveColour;
}

// A band's two edges, lower then upper, make one area: the lower edge
// forwards, the upper one back.
void AddSeries(PageBand& band, const ReportChart& chart, const ChartFrame& frame) {
  const std::vector<ReportSeries>& series = chart.Series;
  for (size_t i = 0; i < series.size(); ++i) {
    const ReportSeriesKind kind = series[i].Kind;
    QPolygonF points = frame.Polygon(series[i].Points);
    if (kind == ReportSeriesKind::BandEdge && i + 1 < series.size() &&
        series[i + 1].Kind == ReportSeriesKind::BandEdge) {
      const QPolygonF upper = frame.Polygon(series[++i].Points);
      for (auto point = upper.rbegin(); point != upper.rend(); ++point) points << *point;
    }
    band.Shapes.push_back(frame.Shape(ShapeOf(kind), std::move(points), ColourOf(kind)));
  }
}

// A line per named series under the plot, from the chart's left edge: a
// stretch of its line, a point or a patch of its band, then its name,
// wrapped where it is long.
std::vector<PageBand> LegendBands(const ReportChart& chart, double width, const QFont& font,
                                  const QPaintDevice& device) {
  const double sample = Points(device, kLegendSamplePoints);
  const double indent = sample + Points(device, kPaddingPoints);
  std::vector<PageBand> bands;
  for (const ReportSeries& series : chart.Series) {
    if (series.Name.empty()) continue;
    std::vector<PageBand> lines =
        TextBands(QString::fromStdString(series.Name), font, width - indent, device);
    for (PageBand& line : lines) {
      for (PlacedText& text : line.Texts) text.Box.translate(indent, 0);
    }
    const QRectF room(0, 0, sample, lines.front().Height);
    const double middle = room.center().y();
    QPolygonF shape;
    if (series.Kind == ReportSeriesKind::BandEdge) {
      shape = QPolygonF(room.adjusted(0, room.height() / 4, 0, -room.height() / 4));
    } else if (series.Kind == ReportSeriesKind::Points) {
      shape << room.center();
    } else {
      shape << QPointF(room.left(), middle) << QPointF(room.right(), middle);
    }
    lines.front().Shapes.push_back({ShapeOf(series.Kind), shape, room, ColourOf(series.Kind)});
    for (PageBand& line : lines) bands.push_back(std::move(line));
  }
  return bands;
}

// The bands' content one under the other into band, from top.
void Stack(PageBand& band, const std::vector<PageBand>& bands, double top) {
  for (const PageBand& line : bands) {
    for (PlacedText text : line.Texts) {
      text.Box.translate(0, top);
      band.Texts.push_back(std::move(text));
    }
    for (PageShape shape : line.Shapes) {
      shape.Points.translate(0, top);
      shape.Clip.translate(0, top);
      band.Shapes.push_back(std::move(shape));
    }
    top += line.Height;
  }
}

}  // namespace

PageBand ChartBand(const ReportChart& chart, QSizeF size, const ReportFonts& fonts,
                   const QPaintDevice& device) {
  Extent x;
  Extent y;
  for (const ReportSeries& series : chart.Series) {
    for (const ChartPoint& point : series.Points) {
      x.Take(point.x);
      y.Take(point.y);
    }
  }
  QFont title = fonts.Small;
  title.setBold(true);
  const double line = QFontMetricsF(fonts.Small, &device).height();
  const double padding = Points(device, kPaddingPoints);
  const double tick = Points(device, kTickPoints);
  // The plot's height first: the y axis's ticks depend on it, and the
  // room their labels take sets the plot's left edge.
  const double top = 2 * line + padding;
  const std::vector<PageBand> legend = LegendBands(chart, size.width(), fonts.Small, device);
  double legendHeight = 0;
  for (const PageBand& entry : legend) legendHeight += entry.Height;
  const double bottom = size.height() - 2 * line - tick - legendHeight;
  const std::vector<AxisTick> yTicks =
      FittingTicks(y.Range(), bottom - top, false, fonts.Small, device);
  const double left = WidestLabel(yTicks, fonts.Small, device) + tick + padding;
  const QRectF plot(left, top, size.width() - left - padding, bottom - top);
  const std::vector<AxisTick> xTicks =
      FittingTicks(x.Range(), plot.width(), true, fonts.Small, device);

  PageBand band;
  band.Height = size.height();
  band.Texts.push_back({QRectF(0, 0, size.width(), line), QString::fromStdString(chart.Title),
                        title, Qt::AlignHCenter});
  band.Texts.push_back({QRectF(0, line, size.width(), line), QString::fromStdString(chart.YTitle),
                        fonts.Small, Qt::AlignLeft});
  band.Texts.push_back({QRectF(plot.left(), bottom + tick + line, plot.width(), line),
                        QString::fromStdString(chart.XTitle), fonts.Small, Qt::AlignRight});
  AddSeries(band, chart, ChartFrame(plot, x.Range(), y.Range()));
  Stack(band, legend, bottom + tick + 2 * line);
  band.Rules.push_back(QLineF(plot.topLeft(), plot.topRight()));
  band.Rules.push_back(QLineF(plot.topRight(), plot.bottomRight()));
  band.Rules.push_back(QLineF(plot.bottomRight(), plot.bottomLeft()));
  band.Rules.push_back(QLineF(plot.bottomLeft(), plot.topLeft()));
  AddXTicks(band, xTicks, plot, x.Range(), size.width(), fonts.Small, device);
  AddYTicks(band, yTicks, plot, y.Range(), fonts.Small, device);
  return band;
}

PageBand SideBySide(const std::vector<PageBand>& bands, double gap) {
  PageBand joined;
  double left = 0;
  for (const PageBand& band : bands) {
    joined.Height = std::max(joined.Height, band.Height);
    double right = left;
    for (PlacedText text : band.Texts) {
      right = std::max(right, left + text.Box.right());
      text.Box.translate(left, 0);
      joined.Texts.push_back(std::move(text));
    }
    for (const QLineF& rule : band.Rules) {
      right = std::max(right, left + std::max(rule.x1(), rule.x2()));
      joined.Rules.push_back(rule.translated(left, 0));
    }
    for (PageShape shape : band.Shapes) {
      shape.Points.translate(left, 0);
      shape.Clip.translate(left, 0);
      joined.Shapes.push_back(std::move(shape));
    }
    left = right + gap;
  }
  return joined;
}
