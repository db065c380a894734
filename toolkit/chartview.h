// A two-dimensional chart without title or legend, black axes, ticks and
// grid, its axes scaled to the points of all its series. Rectangle zooming
// by mouse can be switched on and off; while the chart is zoomed new points
// leave the zoomed view as it is, and UndoZoom scales to all points again.
#pragma once

#include <QChartView>
#include <QImage>
#include <vector>

#include "chartseries.h"

class QValueAxis;

class ChartView : public QChartView {
  Q_OBJECT
 public:
  explicit ChartView(QWidget* parent = nullptr);

  // Filled black squares without outline; halfSize is the distance in
  // pixels from the centre of a square to its edge.
  ChartSeries* AddPointSeries(const QString& name, int halfSize);
  // A black line.
  ChartSeries* AddLineSeries(const QString& name);

  void SetZooming(bool on);
  bool IsZooming() const { return rubberBand() != QChartView::NoRubberBand; }
  void UndoZoom();

  void SetPlotAreaColor(const QColor& color);
  void SetPanelColor(const QColor& color);
  QColor PlotAreaColor() const;
  QColor PanelColor() const;
  // The chart as it looks now, at its current size and at the screen's
  // device pixel ratio, so that it stays sharp on a high-density screen.
  QImage Grab() { return grab().toImage(); }
  // The same on a white plot area and panel, as the chart is copied and
  // saved; its colours are back when this returns.
  QImage GrabOnWhite();

 private:
  ChartSeries* Attach(QXYSeries* series, const QString& name);
  void RescaleAxes();

  QValueAxis* axisX_;
  QValueAxis* axisY_;
  std::vector<ChartSeries*> series_;
};

// Shows the chart on a white plot area and panel for as long as it lives,
// and gives it back its own colours after.
class ChartOnWhite {
 public:
  explicit ChartOnWhite(ChartView& chart)
      : chart_(chart), plotArea_(chart.PlotAreaColor()), panel_(chart.PanelColor()) {
    chart_.SetPlotAreaColor(Qt::white);
    chart_.SetPanelColor(Qt::white);
  }
  ~ChartOnWhite() {
    chart_.SetPlotAreaColor(plotArea_);
    chart_.SetPanelColor(panel_);
  }
  ChartOnWhite(const ChartOnWhite&) = delete;
  ChartOnWhite& operator=(const ChartOnWhite&) = delete;

 private:
  ChartView& chart_;
  QColor plotArea_;
  QColor panel_;
};

inline QImage ChartView::GrabOnWhite() {
  ChartOnWhite white(*this);
  return Grab();
}
