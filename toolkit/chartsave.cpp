#include "chartsave.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

// The title kept inside the SVG file.
constexpr const char* kDrawingTitle = "Grafic";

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
QByteArray Encode(ChartView& chart, ChartFormat format) {
  ChartOnWhite white(chart);
  if (format == ChartFormat::Svg) return ChartDrawing(chart);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  ChartPicture(chart, 2 * chart.devicePixelRatioF()).save(&buffer, "PNG");
  return bytes;
}

// Written whole or not at all: a failed write leaves an existing file as
// it was. The empty text on success, the system's reason otherwise.
QString WriteWhole(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (file.write(bytes) != bytes.size()) {
    QString reason = file.errorString();
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return file.errorString();
  return QString();
}

}  // namespace

std::optional<ChartFile> ChartFileFor(const QString& chosen) {
  const QString suffix = QFileInfo(chosen).suffix().toLower();
  if (suffix == "png") return ChartFile{chosen, ChartFormat::Png};
  if (suffix == "svg") return ChartFile{chosen, ChartFormat::Svg};
  if (suffix.isEmpty()) {
    // "grafic." ends in the dot already.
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

QByteArray ChartDrawing(ChartView& chart) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator drawing;
  drawing.setOutputDevice(&buffer);
  drawing.setSize(chart.size());
  drawing.setViewBox(QRect(QPoint(0, 0), chart.size()));
  drawing.setTitle(kDrawingTitle);
  QPainter painter(&drawing);
  DrawChart(chart, painter);
  painter.end();
  return bytes;
}

void SaveChartAs(Prompts& prompts, ChartView& chart) {
  std::optional<QString> chosen = prompts.AskSaveFileName();
  if (!chosen) return;
  std::optional<ChartFile> file = ChartFileFor(*chosen);
  if (!file) {
    prompts.ShowMessage(
        "Graficul se poate salva doar ca imagine PNG sau desen SVG: alegeti un nume de fisier "
        "terminat in .png sau .svg.");
    return;
  }
  const QString reason = WriteWhole(file->path, Encode(chart, file->format));
  if (!reason.isEmpty()) {
    prompts.ShowError(QString("Graficul nu a putut fi salvat in fisierul %1: %2.")
                          .arg(QDir::toNativeSeparators(file->path), reason));
    return;
  }
  prompts.ShowMessage(
      QString("Graficul a fost salvat in fisierul %1.").arg(QDir::toNativeSeparators(file->path)));
}
