// SPDX-License-Identifier: GPL-3.0-or-later
// A PDF file read back with poppler's tools (Debian poppler-utils, which
// ./run test installs): its text, its number of pages, and the fonts it
// does not embed or that are not the Liberation fonts the report is set in
// (a glyph missing from them would come from another font, or none).
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// The standard output of a poppler tool on the file; "(tool failed)" when
// it is missing or refuses the file.
inline QString PopplerOutput(const QString& tool, const QStringList& arguments) {
  if (QStandardPaths::findExecutable(tool).isEmpty()) return "(" + tool + " missing)";
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return "(" + tool + " failed)";
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text in reading order, the blanks of a line run together.
inline QString PdfText(const QString& path) {
  return PopplerOutput("pdftotext", {path, "-"}).simplified();
}

inline int PdfPageCount(const QString& path) {
  static const QRegularExpression pages(R"(^Pages:\s+(\d+))", QRegularExpression::MultilineOption);
  const QRegularExpressionMatch match = pages.match(PopplerOutput("pdfinfo", {path}));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// pdffonts' lines of fonts not embedded or not Liberation; the whole output
// when it lists no font at all.
inline QStringList FontFaults(const QString& path) {
  QStringList lines = PopplerOutput("pdffonts", {path}).split('\n', Qt::SkipEmptyParts);
  if (lines.size() < 3) return lines;
  QStringList faults;
  for (const QString& line : lines.mid(2)) {
    // name, type..., encoding, emb, sub, uni, object, generation
    const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
    const bool embedded = fields.size() >= 6 && fields[fields.size() - 5] == "yes";
    if (!embedded || !fields[0].contains("Liberation")) faults << line;
  }
  return faults;
}
