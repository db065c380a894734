#include "polyreg/windows/chartactions.h"

#include <cmath>

#include "fpcheck.h"
#include "polyreg/windows/windowmessages.h"

namespace {

bool FitsDouble(long double value) {
  return std::isfinite(static_cast<double>(value));
}

}  // namespace

void CopyChart(Prompts& prompts, ChartView& chart) {
  prompts.CopyImageToClipboard(chart.GrabOnWhite());
  prompts.ShowMessage(kChartCopiedMessage);
}

void FillSeries(ChartSeries& series, const PointArray& x, const PointArray& y, int count) {
  QList<QPointF> points;
  int i = 1;
  for (; i <= count && FitsDouble(x[i]) && FitsDouble(y[i]); ++i)
    points << QPointF(static_cast<double>(x[i]), static_cast<double>(y[i]));
  series.SetPoints(points);
  if (i <= count) {
    ToDouble(x[i]);
    ToDouble(y[i]);
  }
}
