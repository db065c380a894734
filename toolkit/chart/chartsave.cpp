// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/chart/chartsave.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSvgGenerator>

#include "toolkit/files/wholefile.h"

namespace {

// The panel and the scene that the view shows, drawn into its size on the
// painter's device; the view's own painting would scale twice on a device
// with a pixel ratio, and leaves the panel's edge out.
void DrawChart(ChartView& chart, QPainter& painter) {
  const QRectF whole(QPointF(0, 0), chart.size());
  painter.fillRect(whole, chart.PanelColor());
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF shown = chart.mapToScene(chart.viewport()->rect()).boundingRect();
  chart.scene()->render(&painter, whole, shown);
}

// The PNG or SVG bytes of the chart on a white background.
QByteArray Encode(ChartView& chart, ChartFormat format, const QString& title) {
  ChartOnWhite white(chart);
  if (format == ChartFormat::Svg) return ChartDrawing(chart, title);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  ChartPicture(chart, 2 * chart.devicePixelRatioF()).save(&buffer, "PNG");
  return bytes;
}

}  // namespace

std::optional<ChartFile> ChartFileFor(const QString& chosen) {
  const QString suffix = QFileInfo(chosen).suffix().toLower();
  if (suffix == "png") return ChartFile{chosen, ChartFormat::Png};
  if (suffix == "svg") return ChartFile{chosen, ChartFormat::Svg};
  if (suffix.isEmpty()) {
    // "chart." ends in the dot already.
    return ChartFile{chosen + (chosen.endsWith('.') ? "png" : ".png"), ChartFormat::Png};
  }
  return std::nullopt;
}

QImage ChartPicture(ChartView& chart, qreal scale) {
  QImage image(chart.size() * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  QPainter painter(&image);
  DrawChart(chart, painter);
  return image;
}

QByteArray ChartDrawing(ChartView& chart, const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator drawing;
  drawing.setOutputDevice(&buffer);
  drawing.setSize(chart.size());
  drawing.setViewBox(QRect(QPoint(0, 0), chart.size()));
  drawing.setTitle(title);
  QPainter painter(&drawing);
  DrawChart(chart, painter);
  painter.end();
  return bytes;
}

void SaveChartAs(Prompts& prompts, ChartView& chart, const ChartSaveTexts& texts) {
  std::optional<QString> chosen = prompts.AskSaveFileName(
      {QString(texts.pictureType) + " (*.png)", QString(texts.drawingType) + " (*.svg)"});
  if (!chosen) return;
  std::optional<ChartFile> file = ChartFileFor(*chosen);
  if (!file) {
    prompts.ShowMessage(texts.wrongFileType);
    return;
  }
  const QString shown = QDir::toNativeSeparators(file->path);
  const QString reason =
      WriteFileWhole(file->path, Encode(chart, file->format, texts.drawingTitle));
  if (!reason.isEmpty()) {
    prompts.ShowError(QString(texts.notSaved).arg(shown, reason));
    return;
  }
  prompts.ShowMessage(QString(texts.saved).arg(shown));
}

void CopyChart(Prompts& prompts, ChartView& chart, const ChartSaveTexts& texts) {
  prompts.CopyImageToClipboard(chart.GrabOnWhite());
  prompts.ShowMessage(texts.copied);
}
