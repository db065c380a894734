#include "chartseries.h"

#include <QXYSeries>

ChartSeries::ChartSeries(QXYSeries* series, QObject* parent) : QObject(parent), series_(series) {}

void ChartSeries::Clear() {
  series_->clear();
  emit Changed();
}

void ChartSeries::AddXY(double x, double y) {
  int low = 0;
  int high = series_->count();
  while (low < high) {
    int middle = (low + high) / 2;
    if (series_->at(middle).x() <= x) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  series_->insert(low, QPointF(x, y));
  emit Changed();
}

int ChartSeries::Count() const {
  return series_->count();
}

QList<QPointF> ChartSeries::Points() const {
  return series_->points();
}
