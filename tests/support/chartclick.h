// SPDX-License-Identifier: GPL-3.0-or-later
// Clicking a point of a chart where it is drawn, as the user would.
#pragma once

#include <QTest>
#include <QXYSeries>

#include "toolkit/chart/chartview.h"

// The k-th point (in the series' own order, increasing x) of the chart's
// series of that name, in the view's viewport pixels.
inline QPoint DrawnPoint(ChartView& chart, const QString& series, int k) {
  const QXYSeries* drawn = chart.findChild<ChartSeries*>(series)->Series();
  return chart.mapFromScene(
      chart.chart()->mapToPosition(drawn->at(k), const_cast<QXYSeries*>(drawn)));
}

inline void ClickPoint(ChartView& chart, const QString& series, int k) {
  QTest::mouseClick(chart.viewport(), Qt::LeftButton, {}, DrawnPoint(chart, series, k));
}

// The index of the point with the largest y.
inline int HighestPoint(ChartView& chart, const QString& series) {
  const QList<QPointF> points = chart.findChild<ChartSeries*>(series)->Points();
  int highest = 0;
  for (int k = 1; k < points.size(); ++k) {
    if (points[k].y() > points[highest].y()) highest = k;
  }
  return highest;
}
