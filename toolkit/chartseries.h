// One series of a ChartView. Its points are kept in increasing order of x
// (a point with the x of others goes after them), so a line series is drawn
// from left to right whatever the order in which the points came.
#pragma once

#include <QList>
#include <QObject>
#include <QPointF>

class QXYSeries;

class ChartSeries : public QObject {
  Q_OBJECT
 public:
  ChartSeries(QXYSeries* series, QObject* parent);

  void Clear();
  void AddXY(double x, double y);
  int Count() const;
  QList<QPointF> Points() const;
  QXYSeries* Series() const { return series_; }

 signals:
  void Changed();

 private:
  QXYSeries* series_;
};
