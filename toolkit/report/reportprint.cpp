// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/report/reportprint.h"

#include <langinfo.h>
#include <locale.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <cmath>

#include "shared/base/runerrors.h"

namespace {

constexpr double kMarginMillimetres = 15;
constexpr double kLineWidthPoints = 1;
constexpr double kRuleWidthPoints = 0.5;
constexpr double kPointRadiusPoints = 1.6;
// The PDF's resolution: positions to a fiftieth of a millimetre.
constexpr int kPdfResolution = 1200;

QColor Colour(int index) {
  switch (index) {
    case kCurveColour:
      return QColor(0, 70, 190);
    case kBandColour:
      // Partly transparent, with an alpha of 110 out of 255, so that what was drawn under a filled
      // band still shows through.
      return QColor(120, 160, 235, 110);
    case kGuideColour:
      return QColor(120, 120, 120);
    case kWarningColour:
      return QColor(150, 40, 0);
    default:
      return Qt::black;
  }
}

// The locale's paper in millimetres, as the C library keeps it: the value
// of the item is a number, not a text.
int PaperItem(nl_item item, locale_t locale) {
  union {
    const char* text;
    unsigned int number;
  } value;
  value.text = nl_langinfo_l(item, locale);
  return static_cast<int>(value.number);
}

void PaintShape(QPainter& painter, const PageShape& shape, const QPaintDevice& device) {
  // The clip, pen and brush set for this shape end with restore(); a clip left behind would cut
  // the rules and texts drawn after it.
  painter.save();
  painter.setClipRect(shape.Clip);
  QPen pen(Colour(shape.Colour), Points(device, kLineWidthPoints));
  switch (shape.Shape) {
    case PageShape::Kind::Line:
    case PageShape::Kind::DashedLine:
      if (shape.Shape == PageShape::Kind::DashedLine) pen.setStyle(Qt::DashLine);
      painter.setPen(pen);
      painter.drawPolyline(shape.Points);
      break;
    case PageShape::Kind::Points: {
      // Without an outline a point's size is its radius alone, 1.6 points on each side of its
      // centre.
      painter.setPen(Qt::NoPen);
      painter.setBrush(Colour(shape.Colour));
      const double radius = Points(device, kPointRadiusPoints);
      for (const QPointF& point : shape.Points) painter.drawEllipse(point, radius, radius);
      break;
    }
    case PageShape::Kind::Area:
      painter.setPen(Qt::NoPen);
      painter.setBrush(Colour(shape.Colour));
      painter.drawPolygon(shape.Points);
      break;
  }
  painter.restore();
}

// Shapes go first, then rules, then texts, so that a filled area cannot cover a label.
void PaintPage(QPainter& painter, const LaidOutPage& page, const QPaintDevice& device) {
  for (const PageShape& shape : page.Shapes) PaintShape(painter, shape, device);
  painter.setPen(QPen(Qt::black, Points(device, kRuleWidthPoints)));
  for (const QLineF& rule : page.Rules) painter.drawLine(rule);
  for (const PlacedText& text : page.Texts) {
    painter.setPen(Colour(text.Colour));
    painter.setFont(text.Font);
    // The box holds the text as measured by the layout, which chose only the horizontal alignment;
    // the vertical centring is added here.
    painter.drawText(text.Box, static_cast<int>(text.Align | Qt::AlignVCenter), text.Text);
  }
}

// The pages must have been laid out for this same device, as their positions are in its units. A
// device that cannot be painted on ends in a RunError with the caller's texts.
void PaintPages(const std::vector<LaidOutPage>& pages, QPagedPaintDevice& device,
                const ReportPageTexts& texts) {
  QPainter painter;
  if (!painter.begin(&device)) throw RunError(texts.printFailed, texts.printerRefused);
  painter.setRenderHint(QPainter::Antialiasing);
  for (size_t n = 0; n < pages.size(); ++n) {
    // begin() has already opened the first page, so a new one is asked for only between pages.
    if (n > 0) device.newPage();
    PaintPage(painter, pages[n], device);
  }
  painter.end();
}

}  // namespace

QPageSize PageSizeForPaper(int widthMillimetres, int heightMillimetres) {
  const QSizeF letter = QPageSize(QPageSize::Letter).size(QPageSize::Millimeter);
  // The tolerance takes in sizes rounded to whole millimetres: Letter is 215.9 x 279.4, so 216 x
  // 279 is off by 0.1 and 0.4, while A4's width of 210 is off by 5.9. A Letter sheet given on its
  // side counts as A4.
  const bool isLetter = std::abs(widthMillimetres - letter.width()) < 1.5 &&
                        std::abs(heightMillimetres - letter.height()) < 1.5;
  return QPageSize(isLetter ? QPageSize::Letter : QPageSize::A4);
}

QPageSize LocalePageSize() {
  // The empty name takes the locale from the environment without changing the program's own. The
  // result is null when that locale cannot be loaded, and A4 is used then.
  const locale_t locale = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return QPageSize(QPageSize::A4);
  const QPageSize size =
      PageSizeForPaper(PaperItem(_NL_PAPER_WIDTH, locale), PaperItem(_NL_PAPER_HEIGHT, locale));
  freelocale(locale);
  return size;
}

QPageLayout ReportPageLayout() {
  const QMarginsF margins(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres,
                          kMarginMillimetres);
  return QPageLayout(LocalePageSize(), QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

// The page less its margins. Only the size is kept, since the layout measures from the text area's
// own corner.
QSizeF TextArea(const QPagedPaintDevice& device) {
  return device.pageLayout().paintRectPixels(device.logicalDpiX()).size();
}

std::vector<LaidOutPage> LayOutReport(const ReportContent& content, const ReportHeader& header,
                                      const QPagedPaintDevice& device) {
  const ReportFonts fonts = StandardReportFonts();
  const QSizeF area = TextArea(device);
  // The height of header and footer is set aside before the content is split into pages, with the
  // fonts and width that AddHeaderAndFooter uses afterwards.
  const double frame = HeaderAndFooterHeight(header, fonts, area.width(), device);
  std::vector<LaidOutPage> pages =
      Paginate(content(device, fonts, area.width()), QSizeF(area.width(), area.height() - frame));
  AddHeaderAndFooter(pages, header, fonts, area, device);
  return pages;
}

QByteArray ReportPdf(const ReportContent& content, const ReportHeader& header,
                     const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    // Resolution and page layout come before LayOutReport, which measures every text and length in
    // the writer's units.
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(ReportPageLayout());
    writer.setTitle(title);
    writer.setCreator(header.Program + QStringLiteral(" ") + header.Version);
    // The inner block ends the writer's life before bytes is returned, while the buffer it writes
    // to still exists.
    PaintPages(LayOutReport(content, header, writer), writer, header.Texts);
  }
  return bytes;
}

// Sets no page layout or resolution, unlike ReportPdf: the pages are laid out for the paper and
// margins the printer already has.
void PrintReport(QPrinter& printer, const ReportContent& content, const ReportHeader& header) {
  PaintPages(LayOutReport(content, header, printer), printer, header.Texts);
}
