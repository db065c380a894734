// SPDX-License-Identifier: GPL-3.0-or-later
// One series of a ChartView. Its points are kept in increasing order of x
// (points of one x in the order given), so a line series is drawn from
// left to right whatever the order in which the points came. The points
// are given all at once: the chart lays itself out once for them.
#pragma once

#include <QList>
#include <QObject>
#include <QPointF>

class QXYSeries;

class ChartSeries : public QObject {
  Q_OBJECT
 public:
  ChartSeries(QXYSeries* series, QObject* parent);

  void Clear() { SetPoints({}); }
  void SetPoints(QList<QPointF> points);
  int Count() const { return static_cast<int>(points_.size()); }
  QList<QPointF> Points() const { return points_; }
  QXYSeries* Series() const { return series_; }

  // Draws the points at the chart's coordinates of their values, each
  // value times the scale of its axis.
  void Draw(double scaleX, double scaleY);

 signals:
  void Changed();

 private:
  QXYSeries* series_;
  QList<QPointF> points_;
};
