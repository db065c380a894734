// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/chart/chartseries.h"

#include <QXYSeries>
#include <algorithm>

ChartSeries::ChartSeries(QXYSeries* series, QObject* parent) : QObject(parent), series_(series) {}

void ChartSeries::SetPoints(QList<QPointF> points) {
  // Clearing an empty series emits nothing, so the view keeps its zoom.
  if (points.isEmpty() && points_.isEmpty()) return;
  std::stable_sort(points.begin(), points.end(),
                   [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
  points_ = std::move(points);
  // The drawn series still has the old points; the view answers by rescaling its axes and calling
  // Draw.
  emit Changed();
}

void ChartSeries::Draw(double scaleX, double scaleY) {
  if (scaleX == 1 && scaleY == 1) {
    series_->replace(points_);
    return;
  }
  // Scaled into a copy, so that points_ keeps the values and a later scale doesn't compound.
  QList<QPointF> drawn;
  drawn.reserve(points_.size());
  for (const QPointF& p : points_) drawn << QPointF(p.x() * scaleX, p.y() * scaleY);
  series_->replace(drawn);
}
