// SPDX-License-Identifier: GPL-3.0-or-later
// The tick labels as the chart really draws them: the text items of its
// scene, where Qt placed them and whether it shows them, against the ticks
// that the axes chose.
#pragma once

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "toolkit/chart/chartview.h"

struct DrawnLabel {
  QString text;
  QRectF place;  // in the view's pixels
};

// The shown text items of the chart with the text of a tick of the axis,
// wholly below the plot area (x) or left of it (y).
inline QList<DrawnLabel> DrawnLabels(const ChartView& view, const ChartAxis& axis,
                                     Qt::Orientation orientation) {
  QStringList texts;
  for (const AxisTick& tick : axis.Ticks()) texts << QString::fromStdString(tick.label);
  const QRectF plot = view.chart()->plotArea();
  QList<DrawnLabel> drawn;
  for (QGraphicsItem* item : view.scene()->items()) {
    auto* text = dynamic_cast<QGraphicsTextItem*>(item);
    if (text == nullptr || !text->isVisible() || !texts.contains(text->toPlainText())) continue;
    const QRectF place = view.mapFromScene(text->sceneBoundingRect()).boundingRect();
    const bool below = place.top() >= plot.bottom() - 1;
    const bool left = place.right() <= plot.left() + 1;
    if (orientation == Qt::Horizontal ? below : left) drawn.append({text->toPlainText(), place});
  }
  return drawn;
}

// Why the chart's labels are not all readable: a tick without its label
// shown, a label cut at the chart's edge, or two labels over each other;
// empty when every tick of both axes is labelled whole and apart.
inline QString LabelsFault(const ChartView& view) {
  const QRectF inside = QRectF(view.viewport()->rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
  QList<DrawnLabel> all;
  for (const auto& [axis, orientation] :
       {std::pair{&view.AxisX(), Qt::Horizontal}, std::pair{&view.AxisY(), Qt::Vertical}}) {
    const QList<DrawnLabel> drawn = DrawnLabels(view, *axis, orientation);
    const char* name = orientation == Qt::Horizontal ? "x" : "y";
    for (const AxisTick& tick : axis->Ticks()) {
      const QString text = QString::fromStdString(tick.label);
      const auto found = std::find_if(drawn.begin(), drawn.end(),
                                      [&](const DrawnLabel& label) { return label.text == text; });
      if (found == drawn.end()) return QString("%1 tick %2 has no label shown").arg(name, text);
      if (!inside.contains(found->place))
        return QString("%1 label %2 cut: %3,%4 %5x%6 in %7x%8")
            .arg(name, text)
            .arg(found->place.x())
            .arg(found->place.y())
            .arg(found->place.width())
            .arg(found->place.height())
            .arg(view.width())
            .arg(view.height());
    }
    all += drawn;
  }
  // The text items' frames have half a pixel of margin all round.
  for (int i = 0; i < all.size(); ++i) {
    for (int j = i + 1; j < all.size(); ++j) {
      if (all[i].place.adjusted(1, 1, -1, -1).intersects(all[j].place.adjusted(1, 1, -1, -1)))
        return QString("labels %1 and %2 overlap").arg(all[i].text, all[j].text);
    }
  }
  return {};
}
