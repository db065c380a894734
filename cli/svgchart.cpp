// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/svgchart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "cli/jsonreply.h"

namespace {

// The drawing's own units; the page scales it to its width.
constexpr double kWidth = 640;
constexpr double kHeight = 380;
constexpr double kFontSize = 11;
// What a character of the labels takes at most, as a share of the font
// size: enough room for the widest digits of the fonts a browser uses.
constexpr double kCharWidth = 0.62;
constexpr int kTicksWanted = 5;
constexpr double kMarkerRadius = 2.6;
// How the parts are drawn, as presentation attributes, which every SVG
// renderer takes (a style sheet not every one).
constexpr const char* kFonts = " font-family=\"Liberation Sans, Arial, Helvetica, sans-serif\"";
constexpr const char* kBandArea = " fill=\"#e4e4e4\" stroke=\"none\"";
constexpr const char* kGrid = " stroke=\"#ddd\" stroke-width=\"0.6\"";
constexpr const char* kFrame = " fill=\"none\" stroke=\"#000\" stroke-width=\"0.8\"";

struct Axis {
  double low = 0;
  double high = 1;
  double step = 1;
  std::vector<std::string> labels;  // at low, low + step, ... high
};

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

std::string TickLabel(double value, double step, double largest) {
  char text[48];
  if (std::fabs(value) < step * 1e-9) value = 0;
  const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
  if (largest >= 1e15 || decimals > 9) {
    std::snprintf(text, sizeof text, "%.6g", value);
  } else {
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
  }
  return text;
}

// About `wanted` steps of 1, 2 or 5 times a power of ten, from a multiple
// of the step below the smallest value to one above the largest.
Axis NiceAxis(double low, double high, int wanted = kTicksWanted) {
  if (!(high > low)) {
    const double pad = low == 0 ? 1 : std::fabs(low) * 0.1;
    low -= pad;
    high += pad;
  }
  const double raw = high / wanted - low / wanted;
  const double magnitude = std::pow(10, std::floor(std::log10(raw)));
  const double f = raw / magnitude;
  Axis axis;
  axis.step = (f < 1.5 ? 1 : f < 3 ? 2 : f < 7 ? 5 : 10) * magnitude;
  axis.low = std::floor(low / axis.step) * axis.step;
  axis.high = std::ceil(high / axis.step) * axis.step;
  const int steps = static_cast<int>(std::lround((axis.high - axis.low) / axis.step));
  const double largest = std::max(std::fabs(axis.low), std::fabs(axis.high));
  for (int k = 0; k <= steps; ++k) {
    axis.labels.push_back(TickLabel(axis.low + k * axis.step, axis.step, largest));
  }
  return axis;
}

struct Frame {
  Axis x;
  Axis y;
  double left = 0;
  double right = 0;
  double top = 0;
  double bottom = 0;
  double X(double value) const {
    return left + (value - x.low) / (x.high - x.low) * (right - left);
  }
  double Y(double value) const {
    return bottom - (value - y.low) / (y.high - y.low) * (bottom - top);
  }
};

size_t Widest(const Axis& axis) {
  size_t widest = 0;
  for (const std::string& label : axis.labels) widest = std::max(widest, label.size());
  return widest;
}

// The labels of the x axis, each centred on its tick, leave a gap between
// them over the width of the plot.
bool LabelsApart(const Axis& axis, double width) {
  const double room = width / static_cast<double>(axis.labels.size() - 1);
  return static_cast<double>(Widest(axis) + 2) * kCharWidth * kFontSize < room;
}

bool HasLegend(const ReportChart& chart) {
  return std::any_of(chart.Series.begin(), chart.Series.end(),
                     [](const ReportSeries& s) { return !s.Name.empty(); });
}

Frame FrameOf(const ReportChart& chart) {
  double lowX = std::numeric_limits<double>::infinity();
  double highX = -lowX;
  double lowY = lowX;
  double highY = -lowX;
  for (const ReportSeries& series : chart.Series) {
    for (const ChartPoint& p : series.Points) {
      lowX = std::min(lowX, p.x), highX = std::max(highX, p.x);
      lowY = std::min(lowY, p.y), highY = std::max(highY, p.y);
    }
  }
  if (lowX > highX) lowX = highX = lowY = highY = 0;
  Frame frame{NiceAxis(lowX, highX), NiceAxis(lowY, highY)};
  // The y labels and the y title left of the plot, the x title below it.
  frame.left = 2.2 * kFontSize + static_cast<double>(Widest(frame.y)) * kCharWidth * kFontSize;
  // Fewer x ticks where long labels would run into each other.
  for (int wanted = kTicksWanted - 1; wanted >= 1 && !LabelsApart(frame.x, kWidth - frame.left);
       --wanted) {
    frame.x = NiceAxis(lowX, highX, wanted);
  }
  // The first and the last x label centred on the plot's edges.
  const double firstLabel =
      static_cast<double>(frame.x.labels.front().size()) * kCharWidth * kFontSize;
  frame.left = std::max(frame.left, firstLabel / 2 + 4);
  const double lastLabel =
      static_cast<double>(frame.x.labels.back().size()) * kCharWidth * kFontSize;
  frame.right = kWidth - std::max(10.0, lastLabel / 2 + 4);
  frame.top = (HasLegend(chart) ? 3.4 : 2.2) * kFontSize;
  frame.bottom = kHeight - 3.2 * kFontSize;
  return frame;
}

std::string Text(double x, double y, const std::string& text, const char* anchor,
                 const std::string& extra = "") {
  return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + anchor + "\"" +
         extra + ">" + XmlText(text) + "</text>\n";
}

std::string Look(ReportSeriesKind kind) {
  switch (kind) {
    case ReportSeriesKind::Points:
      return " fill=\"#1f4e9c\"";
    case ReportSeriesKind::Line:
      return " fill=\"none\" stroke=\"#000\" stroke-width=\"1.5\"";
    case ReportSeriesKind::DashedLine:
      return " fill=\"none\" stroke=\"#8b0000\" stroke-width=\"1\" stroke-dasharray=\"5 3\"";
    case ReportSeriesKind::BandEdge:
      return " fill=\"none\" stroke=\"#777\" stroke-width=\"0.8\" stroke-dasharray=\"4 3\"";
  }
  return "";
}

std::string Marker(double x, double y) {
  return "<circle cx=\"" + Number(x) + "\" cy=\"" + Number(y) + "\" r=\"" + Number(kMarkerRadius) +
         "\"/>\n";
}

std::string Segment(double x1, double y1, double x2, double y2, const std::string& look = "") {
  return "<line" + look + " x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" +
         Number(x2) + "\" y2=\"" + Number(y2) + "\"/>\n";
}

// The grid lines at the ticks, then their labels.
std::string Ticks(const Frame& f) {
  std::string grid = std::string("<g") + kGrid + ">\n";
  std::string labels;
  for (size_t k = 0; k < f.x.labels.size(); ++k) {
    const double x = f.X(f.x.low + static_cast<double>(k) * f.x.step);
    grid += Segment(x, f.top, x, f.bottom + 4);
    labels += Text(x, f.bottom + 4 + kFontSize, f.x.labels[k], "middle");
  }
  for (size_t k = 0; k < f.y.labels.size(); ++k) {
    const double y = f.Y(f.y.low + static_cast<double>(k) * f.y.step);
    grid += Segment(f.left - 4, y, f.right, y);
    labels += Text(f.left - 6, y + kFontSize * 0.35, f.y.labels[k], "end");
  }
  return grid + "</g>\n" + labels;
}

std::string PointList(const Frame& f, const std::vector<ChartPoint>& points) {
  std::string list;
  for (const ChartPoint& p : points) {
    if (!list.empty()) list += ' ';
    list += Number(f.X(p.x)) + "," + Number(f.Y(p.y));
  }
  return list;
}

std::string Series(const Frame& f, const ReportChart& chart, size_t i) {
  const ReportSeries& series = chart.Series[i];
  if (series.Kind == ReportSeriesKind::Points) {
    std::string svg = "<g" + Look(series.Kind) + ">\n";
    for (const ChartPoint& p : series.Points) svg += Marker(f.X(p.x), f.Y(p.y));
    return svg + "</g>\n";
  }
  std::string svg;
  // Between a band's lower edge and the upper one that follows it.
  if (series.Kind == ReportSeriesKind::BandEdge && i + 1 < chart.Series.size() &&
      chart.Series[i + 1].Kind == ReportSeriesKind::BandEdge) {
    std::vector<ChartPoint> outline = series.Points;
    const std::vector<ChartPoint>& upper = chart.Series[i + 1].Points;
    outline.insert(outline.end(), upper.rbegin(), upper.rend());
    svg += std::string("<polygon") + kBandArea + " points=\"" + PointList(f, outline) + "\"/>\n";
  }
  return svg + "<polyline" + Look(series.Kind) + " points=\"" + PointList(f, series.Points) +
         "\"/>\n";
}

// The named series in a row above the plot, each with its mark.
std::string Legend(const Frame& f, const ReportChart& chart) {
  std::string svg;
  double x = f.left;
  const double y = 2.6 * kFontSize;
  for (const ReportSeries& series : chart.Series) {
    if (series.Name.empty()) continue;
    if (series.Kind == ReportSeriesKind::Points) {
      svg += "<g" + Look(series.Kind) + ">" + Marker(x + 9, y - 4) + "</g>\n";
    } else {
      svg += Segment(x, y - 4, x + 18, y - 4, Look(series.Kind));
    }
    svg += Text(x + 22, y, series.Name, "start");
    x += 22 + static_cast<double>(series.Name.size()) * kCharWidth * kFontSize + 14;
  }
  return svg;
}

}  // namespace

std::string XmlText(const std::string& text) {
  std::string out;
  for (const char c : JsonFileName(text)) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') || c == 0x7F) {
          out += "\xEF\xBF\xBD";
        } else {
          out += c;
        }
    }
  }
  return out;
}

std::string SvgChart(const ReportChart& chart, const std::string& id) {
  const Frame f = FrameOf(chart);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + Number(kWidth) +
                    " " + Number(kHeight) + "\" role=\"img\" aria-label=\"" + XmlText(chart.Title) +
                    "\">\n<g" + kFonts + " font-size=\"" + Number(kFontSize) + "\">\n";
  // Wide enough for the whole marker of a point on the frame.
  const double pad = kMarkerRadius + 0.5;
  svg += "<clipPath id=\"" + id + "\"><rect x=\"" + Number(f.left - pad) + "\" y=\"" +
         Number(f.top - pad) + "\" width=\"" + Number(f.right - f.left + 2 * pad) + "\" height=\"" +
         Number(f.bottom - f.top + 2 * pad) + "\"/></clipPath>\n";
  svg += Text(kWidth / 2, 1.3 * kFontSize, chart.Title, "middle", " font-weight=\"bold\"");
  if (HasLegend(chart)) svg += Legend(f, chart);
  svg += Ticks(f);
  svg += "<g clip-path=\"url(#" + id + ")\">\n";
  for (size_t i = 0; i < chart.Series.size(); ++i) svg += Series(f, chart, i);
  svg += std::string("</g>\n<rect") + kFrame + " x=\"" + Number(f.left) + "\" y=\"" +
         Number(f.top) + "\" width=\"" + Number(f.right - f.left) + "\" height=\"" +
         Number(f.bottom - f.top) + "\"/>\n";
  svg += Text((f.left + f.right) / 2, kHeight - 0.5 * kFontSize, chart.XTitle, "middle");
  const double middle = (f.top + f.bottom) / 2;
  svg += Text(kFontSize, middle, chart.YTitle, "middle",
              " transform=\"rotate(-90 " + Number(kFontSize) + " " + Number(middle) + ")\"");
  return svg + "</g>\n</svg>\n";
}
