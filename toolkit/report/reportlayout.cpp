// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/report/reportlayout.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QStringList>
#include <algorithm>

namespace {

// The fonts the windows were laid out for: metric-compatible with Arial and
// Courier New, free to embed, and installed with the programs.
constexpr const char* kFamily = "Liberation Sans";
constexpr double kBodyPoints = 9;
constexpr double kHeadingPoints = 11;
constexpr double kTablePoints = 8;
constexpr double kSmallPoints = 7;
// The room above a heading, and under the page header.
constexpr double kSpaceAbove = 6;
constexpr double kRuleWidthPoints = 0.5;

QFont ReportFont(double points, bool bold) {
  QFont font(QString::fromLatin1(kFamily));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  // Glyph outlines at their true widths, as measured, at any resolution.
  font.setHintingPreference(QFont::PreferNoHinting);
  // Kerning is off here and in every font copied from these, so measuring and drawing use the same
  // spacing.
  font.setKerning(false);
  return font;
}

// The longest start of word that fits width, one character at least.
int FittingLength(const QString& word, const QFont& font, double width,
                  const QPaintDevice& device) {
  // Starting at one, even where that character is wider than width, lets the loop in WrappedLines
  // shorten the word at each pass.
  int length = 1;
  while (length < word.size() && TextWidth(word.left(length + 1), font, device) <= width) ++length;
  return length;
}

// One line of text as a band whose box takes the whole width given, not the text's own. It does
// not wrap: the caller passes a text that it has measured or broken to fit.
PageBand LineBand(const QString& text, const QFont& font, double width,
                  const QPaintDevice& device) {
  PageBand band;
  band.Height = LineHeight(font, device);
  band.Texts.push_back({QRectF(0, 0, width, band.Height), text, font, Qt::AlignLeft});
  return band;
}

}  // namespace

double LineHeight(const QFont& font, const QPaintDevice& device) {
  return QFontMetricsF(font, &device).height();
}

double TextWidth(const QString& text, const QFont& font, const QPaintDevice& device) {
  // The bounding width holds the glyphs' overhangs, which an advance leaves out.
  const QFontMetricsF metrics(font, &device);
  return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width());
}

// Fills each line greedily with as many words as fit, and breaks a word only where it is wider
// than a whole line. The result has at least one line: an empty text gives one empty line, which
// keeps a blank paragraph's height on the page.
QStringList WrappedLines(const QString& text, const QFont& font, double width,
                         const QPaintDevice& device) {
  QStringList lines;
  QString line;
  // Split at each blank, so that a run of blanks between words stays as it
  // is; a line that wraps starts at its first word.
  for (QString word : text.split(QLatin1Char(' '))) {
    // An empty word stands for one more blank of a run. Where the run itself overflows, the wrap
    // leaves line empty, and the rest of the run is dropped here instead of opening the next line.
    if (line.isEmpty() && word.isEmpty() && !lines.isEmpty()) continue;
    // Joining with one blank restores the run: "a  b" splits into "a", "" and "b", which grow to
    // "a " and then to "a  b".
    const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (TextWidth(joined, font, device) <= width) {
      line = joined;
      continue;
    }
    // The line so far is closed before the word is looked at. It is empty when the first word is
    // already too wide, and then no blank line may come out before the word's pieces.
    if (!line.trimmed().isEmpty()) lines << line.trimmed();
    // Each pass takes at least one character off the word, so the loop ends for a width of zero or
    // more.
    while (TextWidth(word, font, device) > width) {
      const int length = FittingLength(word, font, width, device);
      lines << word.left(length);
      word = word.mid(length);
    }
    // What is left of a broken word opens the next line, and the words after it can still join it.
    line = word;
  }
  if (!line.trimmed().isEmpty() || lines.isEmpty()) lines << line.trimmed();
  return lines;
}

ReportFonts StandardReportFonts() {
  return {ReportFont(kBodyPoints, false), ReportFont(kHeadingPoints, true),
          ReportFont(kTablePoints, false), ReportFont(kSmallPoints, false)};
}

// Everything in the band moves by the same amount, as positions count from the band's top. A
// shape's Clip has to move with its points, or the shape would be cut off at its old place.
void AddSpaceAbove(PageBand& band, double space) {
  band.Height += space;
  for (PlacedText& text : band.Texts) text.Box.translate(0, space);
  for (QLineF& rule : band.Rules) rule.translate(0, space);
  for (PageShape& shape : band.Shapes) {
    shape.Points.translate(0, space);
    shape.Clip.translate(0, space);
  }
}

// A point is 1/72 inch: at 1200 dots per inch, 9 points are 9 * 1200 / 72 = 150 units. The
// vertical resolution serves for horizontal lengths too.
double Points(const QPaintDevice& device, double points) {
  return points * device.logicalDpiY() / 72.0;
}

// Line breaks in the text separate paragraphs. At least one band comes back, even for an empty
// text, and callers rely on it when they take front() or back() of the result.
std::vector<PageBand> TextBands(const QString& text, const QFont& font, double width,
                                const QPaintDevice& device) {
  std::vector<PageBand> bands;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    for (const QString& line : WrappedLines(paragraph, font, width, device))
      bands.push_back(LineBand(line, font, width, device));
  }
  return bands;
}

namespace {

// Copies the band's content, since one band may be placed many times: a table's header on several
// pages, the page header on each page.
void Place(const PageBand& band, double top, LaidOutPage& page) {
  for (PlacedText text : band.Texts) {
    text.Box.translate(0, top);
    page.Texts.push_back(std::move(text));
  }
  for (const QLineF& rule : band.Rules) page.Rules.push_back(rule.translated(0, top));
  for (PageShape shape : band.Shapes) {
    shape.Points.translate(0, top);
    shape.Clip.translate(0, top);
    page.Shapes.push_back(std::move(shape));
  }
}

// The band at first with the bands that it keeps on its page.
double HeightKeptTogether(const std::vector<PageBand>& bands, size_t first) {
  double height = bands[first].Height;
  // The chain runs on while each band asks for the next. A heading of 20, a table header of 12 and
  // a first row of 10 need 42 together; a last band with nothing after it ends the chain.
  for (size_t i = first; bands[i].KeepWithNext && i + 1 < bands.size(); ++i)
    height += bands[i + 1].Height;
  return height;
}

void Shift(LaidOutPage& page, double down) {
  for (PlacedText& text : page.Texts) text.Box.translate(0, down);
  for (QLineF& rule : page.Rules) rule.translate(0, down);
  for (PageShape& shape : page.Shapes) {
    shape.Points.translate(0, down);
    shape.Clip.translate(0, down);
  }
}

// The header's bands: the program with its version and, at the right, the
// time of the run where the line has room for both; the data file under them.
std::vector<PageBand> HeaderBands(const ReportHeader& header, const ReportFonts& fonts,
                                  double width, const QPaintDevice& device) {
  QFont bold = fonts.Small;
  bold.setBold(true);
  const QString program =
      header.Program + QStringLiteral(" ") + header.Version + QStringLiteral(" - ") + header.Title;
  const QString time = QString::fromUtf8(header.Texts.runTime) + header.RunTime;
  const double gap = Points(device, 12);
  const double timeWidth = TextWidth(time, fonts.Small, device);
  std::vector<PageBand> bands;
  // Both texts go on one line only if 12 points stay free between them. Otherwise the time gets
  // lines of its own below, and each part wraps at the full width.
  if (TextWidth(program, bold, device) + gap + timeWidth <= width) {
    PageBand line = LineBand(program, bold, width - timeWidth - gap, device);
    line.Texts.push_back(
        {QRectF(width - timeWidth, 0, timeWidth, line.Height), time, fonts.Small, Qt::AlignRight});
    bands.push_back(std::move(line));
  } else {
    bands = TextBands(program, bold, width, device);
    for (PageBand& band : TextBands(time, fonts.Small, width, device)) bands.push_back(band);
  }
  for (PageBand& band : TextBands(QString::fromUtf8(header.Texts.dataFile) + header.DataFile,
                                  fonts.Small, width, device))
    bands.push_back(band);
  const double rule = Points(device, kRuleWidthPoints);
  // The rule's place is read from Height, so the order matters: first 2 points of air under the
  // text, then the rule at that height, then its thickness and the space before the page's
  // content.
  bands.back().Height += Points(device, 2);
  bands.back().Rules.push_back(QLineF(0, bands.back().Height, width, bands.back().Height));
  bands.back().Height += rule + Points(device, kSpaceAbove);
  return bands;
}

double FooterHeight(const ReportFonts& fonts, const QPaintDevice& device) {
  return LineHeight(fonts.Small, device) + Points(device, kSpaceAbove);
}

}  // namespace

// Starts with one page, so no bands at all still give one page for the header and footer.
std::vector<LaidOutPage> Paginate(const std::vector<PageBand>& bands, QSizeF page) {
  std::vector<LaidOutPage> pages(1);
  double top = 0;
  for (size_t i = 0; i < bands.size(); ++i) {
    // The test on top keeps a band higher than the page from leaving an empty page before it. On a
    // page of 100 filled to 80, a heading of 10 with a line of 15 would reach 105, so both move
    // on.
    if (top > 0 && top + HeightKeptTogether(bands, i) > page.height()) {
      pages.emplace_back();
      top = 0;
      // Only a band that starts a page after a break gets its header repeated. The table's own
      // header row carries no Header, so it is not doubled when it starts the page itself.
      if (bands[i].Header) {
        Place(*bands[i].Header, top, pages.back());
        top += bands[i].Header->Height;
      }
    }
    Place(bands[i], top, pages.back());
    top += bands[i].Height;
  }
  return pages;
}

double HeaderAndFooterHeight(const ReportHeader& header, const ReportFonts& fonts, double width,
                             const QPaintDevice& device) {
  double height = FooterHeight(fonts, device);
  for (const PageBand& band : HeaderBands(header, fonts, width, device)) height += band.Height;
  return height;
}

// Runs after Paginate, because the footer needs the count of pages. The pages must have been
// filled to the area's height less HeaderAndFooterHeight, taken with the same header, fonts and
// width, or content would run into the footer.
void AddHeaderAndFooter(std::vector<LaidOutPage>& pages, const ReportHeader& header,
                        const ReportFonts& fonts, QSizeF area, const QPaintDevice& device) {
  const std::vector<PageBand> bands = HeaderBands(header, fonts, area.width(), device);
  double headerHeight = 0;
  for (const PageBand& band : bands) headerHeight += band.Height;
  const double footerLine = LineHeight(fonts.Small, device);
  for (size_t n = 0; n < pages.size(); ++n) {
    LaidOutPage& page = pages[n];
    // The content moves down before the header is placed; the other way round the header would
    // move with it.
    Shift(page, headerHeight);
    double top = 0;
    for (const PageBand& band : bands) {
      Place(band, top, page);
      top += band.Height;
    }
    const QString number = QString::fromUtf8(header.Texts.pageNumber).arg(n + 1).arg(pages.size());
    page.Texts.push_back({QRectF(0, area.height() - footerLine, area.width(), footerLine), number,
                          fonts.Small, Qt::AlignHCenter});
  }
}
