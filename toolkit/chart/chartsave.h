// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a chart to a file as a PNG picture (twice the pixels it has on
// screen) or an SVG drawing, on a white background as the clipboard copy
// has it. The file name's extension chooses the format. The texts the user
// sees come from the program.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

#include "toolkit/chart/chartview.h"
#include "toolkit/prompts/prompts.h"

enum class ChartFormat { Png, Svg };

struct ChartSaveTexts {
  const char* copied;         // after a copy to the clipboard
  const char* pictureType;    // the save dialog's name of PNG files
  const char* drawingType;    // and of SVG files
  const char* drawingTitle;   // kept inside an SVG file
  const char* wrongFileType;  // the name ends in neither .png nor .svg
  const char* notSaved;       // %1: the file, %2: the system's reason
  const char* saved;          // %1: the file
};

struct ChartFile {
  QString path;
  ChartFormat format;
};

// ".png" or ".svg" in any case keep the name; a name without an extension
// gets ".png"; any other extension is refused (nothing).
std::optional<ChartFile> ChartFileFor(const QString& chosen);

// The chart drawn at scale times its size in pixels.
QImage ChartPicture(ChartView& chart, qreal scale);
QByteArray ChartDrawing(ChartView& chart, const QString& title);

// Asks for the file name and saves the chart; says where it went, or why
// it could not be saved. A cancelled dialog does nothing.
void SaveChartAs(Prompts& prompts, ChartView& chart, const ChartSaveTexts& texts);

// The chart on a white background to the clipboard, and the message that
// says so.
void CopyChart(Prompts& prompts, ChartView& chart, const ChartSaveTexts& texts);
