// "Salvare grafic...": a chart saved to a file as a PNG picture (twice the
// pixels it has on screen) or an SVG drawing, on a white background as the
// clipboard copy has it. The file name's extension chooses the format.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

#include "chartview.h"
#include "prompts.h"

enum class ChartFormat { Png, Svg };

struct ChartFile {
  QString path;
  ChartFormat format;
};

// ".png" or ".svg" in any case keep the name; a name without an extension
// gets ".png"; any other extension is refused (nothing).
std::optional<ChartFile> ChartFileFor(const QString& chosen);

// The chart drawn at scale times its size in pixels.
QImage ChartPicture(ChartView& chart, qreal scale);
QByteArray ChartDrawing(ChartView& chart);

// Asks for the file name and saves the chart; says where it went, or why
// it could not be saved. A cancelled dialog does nothing.
void SaveChartAs(Prompts& prompts, ChartView& chart);
