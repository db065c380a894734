// SPDX-License-Identifier: GPL-3.0-or-later
// The printed report's layout on an A4 PDF page: tables of every size the
// programs make (20 inputs, 10-digit x, the longest numbers), long file
// names, charts of timestamps; no text wider than its box or beyond the
// page, numbers right-aligned, a second page only for what does not fit on
// the first, with the table's header repeated there.
#include <QBuffer>
#include <QPdfWriter>
#include <QtTest>

#include "tests/support/pagefit.h"
#include "toolkit/report/reportchart.h"
#include "toolkit/report/reportprint.h"
#include "windowtexts/windowtexts.h"

namespace {

const ReportHeader kHeader{"polyreg",
                           "1.0",
                           "Program pentru analiza de regresie polinomiala",
                           "date.txt",
                           "30.12.2026 05:00:00",
                           kReportTexts.page};

struct PdfDevice {
  PdfDevice() : writer(&buffer) {
    buffer.open(QIODevice::WriteOnly);
    writer.setResolution(1200);
    writer.setPageLayout(ReportPageLayout());
  }
  QByteArray bytes;
  QBuffer buffer{&bytes};
  QPdfWriter writer;
};

// A table of rows x columns cells, each the given text; the first column
// names the row, the others are numbers.
ReportTable Table(int columns, int rows, const std::string& cell, const std::string& header) {
  ReportTable table{"Coeficientii", {"Coeficient"}, {ReportAlign::Left}, {}};
  for (int c = 1; c < columns; ++c) {
    table.Header.push_back(header);
    table.Align.push_back(ReportAlign::Right);
  }
  for (int r = 0; r < rows; ++r) {
    table.Rows.push_back({"a" + std::to_string(r)});
    for (int c = 1; c < columns; ++c) table.Rows.back().push_back(cell);
  }
  return table;
}

ReportContent TableContent(const ReportTable& table) {
  return [table](const QPaintDevice& device, const ReportFonts& fonts, double width) {
    return TableBands(table, fonts, width, device);
  };
}

}  // namespace

class ReportLayoutTest : public QObject {
  Q_OBJECT
 private slots:
  void TablesOfEverySizeFit_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("pages");
    // The coefficient table of 20 inputs, with the longest numbers the
    // statistics print; the observations of 10-digit x; the few cells of a
    // line through two points; more columns than any table has.
    QTest::newRow("20 inputs") << 7 << 21 << "-1.23456789012346E-100" << 1;
    QTest::newRow("10-digit x") << 5 << 36 << "1234567890.12345" << 1;
    QTest::newRow("two points") << 2 << 2 << "1" << 1;
    QTest::newRow("9 wide columns") << 9 << 21 << "-9.99999999999999E+307" << 1;
    QTest::newRow("100 rows") << 5 << 100 << "-1.2345678E+0009" << 2;
  }
  void TablesOfEverySizeFit() {
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QString, cell);
    QFETCH(int, pages);
    PdfDevice pdf;
    const ReportTable table = Table(columns, rows, cell.toStdString(), "Limita superioara 95 %");
    const std::vector<LaidOutPage> laidOut = LayOutReport(TableContent(table), kHeader, pdf.writer);
    QCOMPARE(CutTexts(laidOut, TextArea(pdf.writer), pdf.writer), QStringList());
    QCOMPARE(static_cast<int>(laidOut.size()), pages);
    int numbers = 0;
    for (const PlacedText& text : laidOut[0].Texts) {
      if (text.Text == cell) {
        QVERIFY(text.Align & Qt::AlignRight);
        ++numbers;
      }
    }
    QVERIFY(numbers > 0);
  }

  // A table that runs onto a second page starts it with its header row,
  // and every page names its number among all of them.
  void SecondPageRepeatsTheHeader() {
    PdfDevice pdf;
    const ReportTable table = Table(3, 120, "1.5", "Estimare");
    const std::vector<LaidOutPage> pages = LayOutReport(TableContent(table), kHeader, pdf.writer);
    QCOMPARE(static_cast<int>(pages.size()), 2);
    QStringList second;
    for (const PlacedText& text : pages[1].Texts) second << text.Text;
    QVERIFY(second.contains("Coeficient"));
    QVERIFY(second.contains("a119"));
    QVERIFY(!second.contains("Coeficientii"));  // the caption stays with the first rows
    QVERIFY(second.contains("Pagina 2 din 2"));
    QVERIFY(second.contains("Fisier de date: date.txt"));
  }

  // A data file's path of one long word, and a header line with no room
  // for the time beside it, are wrapped, never cut.
  void LongNamesWrap() {
    PdfDevice pdf;
    ReportHeader header = kHeader;
    header.DataFile = QString(400, QLatin1Char('x')) + ".txt";
    header.Title = QString(60, QLatin1Char('p')) + " " + QString(60, QLatin1Char('q'));
    const ReportContent paragraph = [](const QPaintDevice& device, const ReportFonts& fonts,
                                       double width) {
      return TextBands(QString(300, QLatin1Char('7')) + " R\u00b2 = 0.999", fonts.Body, width,
                       device);
    };
    const std::vector<LaidOutPage> pages = LayOutReport(paragraph, header, pdf.writer);
    QCOMPARE(CutTexts(pages, TextArea(pdf.writer), pdf.writer), QStringList());
    QString joined;
    for (const PlacedText& text : pages[0].Texts) joined += text.Text;
    QVERIFY(joined.contains(QString(400, QLatin1Char('x'))));
  }

  // Unix timestamps as x and tiny residuals as y: every tick labelled
  // whole inside the chart, every shape inside its plot.
  void ChartOfTimestampsFits() {
    PdfDevice pdf;
    ReportChart chart{"Reziduuri", "x", "reziduu", {}};
    ReportSeries points{"", ReportSeriesKind::Points, {}};
    for (int i = 0; i < 20; ++i)
      points.Points.push_back({1700000000.0 + 3600.0 * i, (i % 3 - 1) * 1e-9});
    chart.Series.push_back(points);
    // A band of two edges is one area, and its long name wraps.
    ReportSeries lower{std::string(200, 'b'), ReportSeriesKind::BandEdge, points.Points};
    ReportSeries upper{"", ReportSeriesKind::BandEdge, points.Points};
    for (ChartPoint& point : upper.Points) point.y += 1e-9;
    chart.Series.push_back(lower);
    chart.Series.push_back(upper);
    const ReportContent content = [&](const QPaintDevice& device, const ReportFonts& fonts,
                                      double width) {
      const PageBand one = ChartBand(chart, QSizeF(width / 2 - 10, width / 3), fonts, device);
      return std::vector<PageBand>{SideBySide({one, one}, 20)};
    };
    const std::vector<LaidOutPage> pages = LayOutReport(content, kHeader, pdf.writer);
    QCOMPARE(CutTexts(pages, TextArea(pdf.writer), pdf.writer), QStringList());
    int labels = 0;
    for (const PlacedText& text : pages[0].Texts) labels += text.Text.startsWith("17000") ? 1 : 0;
    QVERIFY2(labels >= 4, qPrintable(QString::number(labels)));
    // Points, band and legend patch, in each of the two charts.
    QCOMPARE(static_cast<int>(pages[0].Shapes.size()), 6);
    for (const PageShape& shape : pages[0].Shapes) {
      if (shape.Shape == PageShape::Kind::Points) QCOMPARE(shape.Points.size(), 20);
      for (const QPointF& point : shape.Points)
        QVERIFY(shape.Clip.adjusted(-0.01, -0.01, 0.01, 0.01).contains(point));
    }
  }

  void PaperOfTheLocale() {
    QCOMPARE(PageSizeForPaper(216, 279).id(), QPageSize::Letter);
    QCOMPARE(PageSizeForPaper(215, 279).id(), QPageSize::Letter);
    QCOMPARE(PageSizeForPaper(210, 297).id(), QPageSize::A4);
    QCOMPARE(PageSizeForPaper(0, 0).id(), QPageSize::A4);
    QCOMPARE(ReportPageLayout().orientation(), QPageLayout::Portrait);
  }
};

QTEST_MAIN(ReportLayoutTest)
#include "reportlayout_test.moc"
