// SPDX-License-Identifier: GPL-3.0-or-later
// The printed report of a computation: "Raport PDF..." and Ctrl+P after a
// run on Longley give one page whose text holds the report's coefficients
// and every cell of the Statistica page as the window shows them, the VIF
// column among them, set in embedded fonts; a table of data sizes (20
// inputs of 50 rows, 10-digit and long numbers, one input) lays out with no
// text cut; another selection leaves nothing to print.
#include <QBuffer>
#include <QPdfWriter>
#include <QRegularExpression>

#include "tests/multireg_windows/windowfixture.h"
#include "tests/support/pagefit.h"
#include "tests/support/pdfread.h"
#include "toolkit/controls/statspanel.h"

namespace {

QByteArray Longley() {
  QFile file(QDir(NIST_DIR).filePath("Longley.txt"));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Indices(int first, int count) {
  QStringList indices;
  for (int k = first; k < first + count; ++k) indices << QString::number(k);
  return indices;
}

void Compute(Window& w, const QString& table, const QString& output, const QStringList& inputs) {
  w.Validate(table, output, inputs);
  w.Get<PageControl>("PageControl1")->ShowPage(w.Get("TabSheet2"));
  w.Click("Button3");
}

// What the window shows of the fit: the report's coefficient lines and the
// cells of every table on the Statistica page, each number whole as its
// tooltip and its copy give it, and the words of the header rows (which
// the page may wrap).
QStringList ShownNumbers(const Window& w) {
  QStringList shown;
  static const QRegularExpression coefficient(R"(a\d+ =\s*(\S+))");
  auto lines = coefficient.globalMatch(w.Get<ReportBox>("RichEdit1")->toPlainText());
  while (lines.hasNext()) shown << lines.next().captured(1);
  for (const TextGrid* table : w.Get<StatsPanel>("StatsPage")->Tables()) {
    for (int row = 0; row < table->RowCount(); ++row) {
      for (int column = 0; column < table->ColumnCount(); ++column)
        shown << (row == 0 ? table->WholeText(column, row).split(' ')
                           : QStringList{table->WholeText(column, row)});
    }
  }
  shown.removeAll(QString());
  return shown;
}

QStringList Missing(const QStringList& shown, const QString& pdfText) {
  QStringList missing;
  for (const QString& text : shown) {
    if (!pdfText.contains(text.simplified())) missing << text;
  }
  return missing;
}

// rows x columns of numbers of the given digits before and after the
// point, no two columns proportional, the last column near a sum of the
// others.
QByteArray Table(int rows, int columns, int whole, int decimals) {
  QByteArray text;
  for (int r = 1; r <= rows; ++r) {
    double sum = 0;
    for (int c = 1; c < columns; ++c) {
      const double value = std::pow(10.0, whole - 1) * (1 + ((r * r * c + 7 * c + r) % 89) / 97.0);
      sum += value * (c % 3 + 1);
      text += QByteArray::number(value, 'f', decimals) + ' ';
    }
    text += QByteArray::number(sum + (r % 5) * 0.37, 'f', decimals) + "\r\n";
  }
  return text;
}

}  // namespace

class ReportTest : public QObject {
  Q_OBJECT
 private slots:
  void LongleyOnOnePage() {
    const QByteArray longley = Longley();
    if (longley.isEmpty()) QSKIP("no reference data in NIST_DIR");
    Window w;
    Compute(w, w.WriteFile("Longley.txt", longley), "1", Indices(2, 6));
    QCOMPARE(w.prompts.Errors(), QStringList());
    QVERIFY(w.Btn("PdfButton")->isEnabled());
    QVERIFY(w.Btn("PrintButton")->isEnabled());

    const QString saved = w.folder.filePath("longley.pdf");
    w.prompts.QueueReportFile(saved);
    w.Click("PdfButton");
    QCOMPARE(w.prompts.proposedReportNames, QStringList{"Longley.pdf"});
    QCOMPARE(w.prompts.Errors(), QStringList());
    const QString printed = w.folder.filePath("printed.pdf");
    w.prompts.QueuePrint(printed);
    QTest::keyClick(w.form.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(w.prompts.printAsks, 1);

    const QStringList shown = ShownNumbers(w);
    QVERIFY(shown.size() > 40);
    QVERIFY(shown.contains("VIF"));
    for (const QString& pdf : {saved, printed}) {
      QCOMPARE(PdfPageCount(pdf), 1);
      QCOMPARE(FontFaults(pdf), QStringList());
      const QString text = PdfText(pdf);
      QCOMPARE(Missing(shown, text), QStringList());
      QVERIFY2(text.contains("Longley.txt") && text.contains("Pagina 1 din 1"), qPrintable(text));
    }
  }

  void NoTextCutAtAnySize_data() {
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<int>("inputs");
    QTest::newRow("20 inputs, 50 rows") << Table(50, 21, 3, 6) << 20;
    QTest::newRow("10-digit values") << Table(30, 6, 10, 3) << 5;
    QTest::newRow("long numbers") << Table(25, 4, 12, 14) << 3;
    QTest::newRow("one input, three rows") << Table(3, 2, 1, 1) << 1;
  }
  void NoTextCutAtAnySize() {
    QFETCH(QByteArray, table);
    QFETCH(int, inputs);
    Window w;
    Compute(w, w.WriteFile("table.txt", table), QString::number(inputs + 1), Indices(1, inputs));
    QCOMPARE(w.prompts.Errors(), QStringList());
    const PrintableReport* report = w.form->Reports->Report();
    QVERIFY(report != nullptr);
    for (QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
      QByteArray bytes;
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      QPdfWriter writer(&buffer);
      writer.setResolution(1200);
      QPageLayout layout = ReportPageLayout();
      layout.setPageSize(QPageSize(paper));
      writer.setPageLayout(layout);
      const std::vector<LaidOutPage> pages = LayOutReport(report->Content, report->Header, writer);
      QCOMPARE(CutTexts(pages, TextArea(writer), writer), QStringList());
      QVERIFY(pages.size() <= 2);
    }
  }

  // Another output confirmed clears the reports, and the report to print.
  void NothingToPrintForAnotherSelection() {
    Window w;
    Compute(w, w.WriteFile("process.txt", kProcessTable), "4", {"1", "2", "3"});
    QVERIFY(w.Btn("PdfButton")->isEnabled());
    w.TypeOver(w.Box("Edit4"), "5");
    w.Enter("Edit4");
    QVERIFY(!w.Btn("PdfButton")->isEnabled());
    QVERIFY(!w.Btn("PrintButton")->isEnabled());
    QTest::keyClick(w.form.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(w.prompts.printAsks, 0);
  }
};

QTEST_MAIN(ReportTest)
#include "report_test.moc"
