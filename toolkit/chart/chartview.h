// SPDX-License-Identifier: GPL-3.0-or-later
// A two-dimensional chart without title or legend, black axes, ticks and
// grid, its axes scaled to the points of all its series. New points, or
// none, show all the chart's points: a zoom ends with them. Rectangle
// zooming by mouse can be switched on and off: with it on, a rectangle
// dragged with the left button over the plot area zooms into it. The
// middle button drags the view across the points, and so do the arrow keys
// (a tenth of the view a press) once a click has given the chart the
// focus; Home shows all points again. The right button does nothing. Tab
// passes the chart by.
#pragma once

#include <QChartView>
#include <QImage>
#include <QPointer>
#include <optional>
#include <vector>

#include "toolkit/chart/chartaxis.h"
#include "toolkit/chart/chartseries.h"

class QRubberBand;

class ChartView : public QChartView {
  Q_OBJECT
 public:
  explicit ChartView(QWidget* parent = nullptr);

  // Filled black squares without outline; halfSize is the distance in
  // pixels from the centre of a square to its edge.
  ChartSeries* AddPointSeries(const QString& name, int halfSize);
  // A black line.
  ChartSeries* AddLineSeries(const QString& name);

  void SetZooming(bool on) { zooming_ = on; }
  bool IsZooming() const { return zooming_; }
  bool IsZoomed() const { return zoomed_; }
  // Shows the area of the rectangle (in the view's pixels) of the plot
  // area, as a dragged rectangle does.
  void ZoomInto(const QRectF& rectangle);
  void UndoZoom();
  // The view moved across the points by the given pixels of the plot area,
  // right and down; a moved view is a zoomed one.
  void Pan(QPointF pixels);
  // "Zoom out": undoes any zoom, then switches zooming off.
  void ZoomOut();

  // While one lives, series that change wait to be drawn: the axes are
  // scaled once for all of them when the last one ends.
  class ScaleOnce {
   public:
    explicit ScaleOnce(ChartView& chart) : chart_(chart) { ++chart_.holds_; }
    ~ScaleOnce() { chart_.EndHold(); }
    ScaleOnce(const ScaleOnce&) = delete;
    ScaleOnce& operator=(const ScaleOnce&) = delete;

   private:
    ChartView& chart_;
  };

  // From now on the chart lines up under the leader, as wide as it: its x
  // axis shows the leader's x range, whatever its own points span, and its
  // plot area has the same left and right edges, room for the widest y
  // labels of either. Zooming or moving either chart moves the x range of
  // both; each keeps its own y axis.
  void FollowXRangeOf(ChartView& leader);

  const ChartAxis& AxisX() const { return axisX_; }
  const ChartAxis& AxisY() const { return axisY_; }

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

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  ChartSeries* Attach(QXYSeries* series, const QString& name);
  void SeriesChanged();
  void EndHold();
  void RescaleAxes();
  AxisRange PointsRange(bool x) const;
  // The x range for the chart's column, the y range for itself.
  void ShowRanges(AxisRange x, AxisRange y);
  ChartView& Leader() { return xLeader_ ? *xLeader_ : *this; }
  std::vector<ChartView*> Column();
  void LayOutColumn();
  bool ChooseX(const std::vector<ChartView*>& column);
  bool ChooseY();
  double Left(const std::vector<ChartView*>& column, double overhang) const;
  double Top() const;
  double Bottom() const;
  void ClearCorner(double left, double right);
  void Place(double left, double right);
  void DrawSeries();

  ChartAxis axisX_{Qt::Horizontal};
  ChartAxis axisY_{Qt::Vertical};
  AxisRange xRange_;  // of the column, where this chart leads it
  AxisRange yRange_;
  double drawnScaleX_ = 0;
  double drawnScaleY_ = 0;
  std::vector<ChartSeries*> series_;
  bool zooming_ = false;
  bool zoomed_ = false;
  int holds_ = 0;
  QPointer<ChartView> xLeader_;
  std::vector<QPointer<ChartView>> xFollowers_;
  bool layingOut_ = false;
  bool changedWhileHeld_ = false;
  QRubberBand* band_;
  QPoint bandStart_;
  std::optional<QPointF> panFrom_;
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
