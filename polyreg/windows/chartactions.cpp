// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/windows/chartactions.h"

#include <cmath>

#include "shared/base/fpcheck.h"
#include "toolkit/controls/look.h"

namespace {

bool FitsDouble(long double value) {
  return std::isfinite(static_cast<double>(value));
}

}  // namespace

ChartView* NewChart(QWidget* parent) {
  auto* chart = new ChartView(parent);
  chart->SetPlotAreaColor(ButtonFaceColor());
  chart->SetPanelColor(ButtonFaceColor());
  chart->setCursor(Qt::PointingHandCursor);
  return chart;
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
