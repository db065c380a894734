// SPDX-License-Identifier: GPL-3.0-or-later
// A printed report laid out on pages before anything is drawn: every text
// with the box it is drawn in and its font, the rules of the tables and the
// shapes of the charts, in the units of the paint device (a PDF file or a
// printer). The painter draws exactly this, so that what the layout measured
// is what the page shows: no text wider than its box, no box beyond the page.
#pragma once

#include <QFont>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "shared/present/reportdocument.h"

class QPaintDevice;

// The colours of a report's texts and charts, by the index they carry.
enum ReportColour {
  kInk = 0,
  kCurveColour = 1,
  kBandColour = 2,
  kGuideColour = 3,
  kWarningColour = 4
};

struct PlacedText {
  QRectF Box;
  QString Text;
  QFont Font;
  Qt::Alignment Align = Qt::AlignLeft;
  int Colour = kInk;
};

// A chart's line, points or filled band, drawn only inside Clip.
struct PageShape {
  enum class Kind { Line, DashedLine, Points, Area };
  Kind Shape = Kind::Line;
  QPolygonF Points;
  QRectF Clip;
  int Colour = 0;  // the index into the report's colours
};

// A strip of the page as wide as the text area that is never split; the
// positions of what it holds are measured from its top left corner.
struct PageBand {
  double Height = 0;
  std::vector<PlacedText> Texts;
  std::vector<QLineF> Rules;
  std::vector<PageShape> Shapes;
  // A heading stays on the page of the band after it.
  bool KeepWithNext = false;
  // The band repeated at the top of a page on which this one comes first:
  // the header of the table that it is a row of.
  std::shared_ptr<const PageBand> Header;
};

struct LaidOutPage {
  std::vector<PlacedText> Texts;
  std::vector<QLineF> Rules;
  std::vector<PageShape> Shapes;
};

// The fonts of a report, sized for the device.
struct ReportFonts {
  QFont Body;
  QFont Heading;
  QFont Table;
  QFont Small;  // the page header and footer, a chart's ticks
};
ReportFonts StandardReportFonts();

// A length given in points, in the units of device.
double Points(const QPaintDevice& device, double points);

// A text's width and a line's height in font on device: what a box must
// hold for the text to be drawn whole.
double TextWidth(const QString& text, const QFont& font, const QPaintDevice& device);
double LineHeight(const QFont& font, const QPaintDevice& device);
// The text's lines at width, broken at blanks, and within a word where one
// word is wider than the line (a long file name).
QStringList WrappedLines(const QString& text, const QFont& font, double width,
                         const QPaintDevice& device);

// Room above what the band holds.
void AddSpaceAbove(PageBand& band, double space);

// A paragraph wrapped at width, a band per line; a word wider than the line
// is broken where it must be (a long file name).
std::vector<PageBand> TextBands(const QString& text, const QFont& font, double width,
                                const QPaintDevice& device);

// A table: its caption, the header row in bold, a rule under it and one
// under the last row. Columns are as wide as their widest text; a table
// wider than width is set in a smaller font until it fits. Each row is a
// band that repeats the header when it starts a page.
std::vector<PageBand> TableBands(const ReportTable& table, const ReportFonts& fonts, double width,
                                 const QPaintDevice& device);

// The bands on pages of the given size, in order: a band that does not fit
// under the one before starts a new page, with a heading that belongs to it.
std::vector<LaidOutPage> Paginate(const std::vector<PageBand>& bands, QSizeF page);

// The texts of the printed pages and of their printing.
struct ReportPageTexts {
  const char* runTime;         // before the run's date and time
  const char* dataFile;        // before the data file
  const char* pageNumber;      // the footer; %1: the page, %2: the pages
  const char* printFailed;     // the error of a printer that takes no report
  const char* printerRefused;  // and its line
};

// What the page header names.
struct ReportHeader {
  QString Program;
  QString Version;
  QString Title;  // the program's title
  QString DataFile;
  QString RunTime;
  ReportPageTexts Texts;
};

// Moves every page's content below a header (the program, its version and
// title, the run's date and time, the data file on a line of its own) and adds a
// footer with the page's number and the count of pages; area is the whole
// text area of a page.
void AddHeaderAndFooter(std::vector<LaidOutPage>& pages, const ReportHeader& header,
                        const ReportFonts& fonts, QSizeF area, const QPaintDevice& device);
// The height the header and the footer take from the text area together.
double HeaderAndFooterHeight(const ReportHeader& header, const ReportFonts& fonts, double width,
                             const QPaintDevice& device);
