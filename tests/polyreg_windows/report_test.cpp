// SPDX-License-Identifier: GPL-3.0-or-later
// The printed report of a regression run: "Raport PDF..." and Ctrl+P after
// a run on Norris give one page whose text holds the report's coefficients
// and every cell of the Statistica page as the window shows them, set in
// embedded fonts; a table of data sizes (timestamps as x at degree 5, 100
// points, two points, 10-digit x) lays out with no text cut; a new file or
// a failed run leaves nothing to print.
#include <QPdfWriter>
#include <QRegularExpression>
#include <cmath>
#include <memory>

#include "tests/polyreg_windows/forms.h"
#include "tests/support/activewindow.h"
#include "tests/support/pagefit.h"
#include "tests/support/pdfread.h"
#include "toolkit/controls/statspanel.h"

namespace {

QByteArray Norris() {
  QFile file(QDir(NIST_DIR).filePath("Norris.txt"));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the window shows of the fit: the report's coefficient lines and the
// cells of every table on the Statistica page, each number whole as its
// tooltip and its copy give it, and the words of the header rows (which
// the page may wrap).
QStringList ShownNumbers(const TForm1& form) {
  QStringList shown;
  static const QRegularExpression coefficient(R"(a\d+ =\s*(\S+))");
  auto lines = coefficient.globalMatch(form.RichEdit2->toPlainText());
  while (lines.hasNext()) shown << lines.next().captured(1);
  for (const TextGrid* table : form.StatsPage->Tables()) {
    for (int row = 0; row < table->RowCount(); ++row) {
      for (int column = 0; column < table->ColumnCount(); ++column)
        shown << (row == 0 ? table->WholeText(column, row).split(' ')
                           : QStringList{table->WholeText(column, row)});
    }
  }
  shown.removeAll(QString());
  return shown;
}

// The texts of shown that the PDF's text lacks.
QStringList Missing(const QStringList& shown, const QString& pdfText) {
  QStringList missing;
  for (const QString& text : shown) {
    if (!pdfText.contains(text.simplified())) missing << text;
  }
  return missing;
}

// n points with x from start, step apart, near a curve of the given degree.
QByteArray Points(int n, double start, double step, int degree) {
  QByteArray text;
  for (int i = 0; i < n; ++i) {
    double y = 3 + (i % 3 - 1) * 0.01;
    for (int k = 1; k <= degree; ++k) y += (k % 2 ? 0.5 : -0.25) * std::pow(i / 10.0, k);
    text += QByteArray::number(start + i * step, 'f', 3) + " " + QByteArray::number(y, 'g', 12) +
            "\r\n";
  }
  return text;
}

}  // namespace

class ReportTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    forms = std::make_unique<Forms>();
    MakeActiveWindow(&forms->form1);
    QVERIFY(QTest::qWaitForWindowActive(&forms->form1));
  }
  void cleanup() { forms.reset(); }

  void NorrisOnOnePage() {
    const QByteArray norris = Norris();
    if (norris.isEmpty()) QSKIP("no reference data in NIST_DIR");
    forms->Write("Norris.txt", norris);
    forms->Load("Norris.txt");
    QVERIFY(!forms->form1.PdfButton->isEnabled());
    forms->Run("1");
    QVERIFY(forms->form1.PdfButton->isEnabled());
    QVERIFY(forms->form1.PrintButton->isEnabled());

    const QString saved = forms->dir.filePath("norris.pdf");
    forms->prompts.QueueReportFile(saved);
    forms->form1.PdfButton->click();
    QCOMPARE(forms->prompts.proposedReportNames, QStringList{"Norris.pdf"});
    QCOMPARE(forms->prompts.Errors(), QStringList());
    const QString printed = forms->dir.filePath("printed.pdf");
    forms->prompts.QueuePrint(printed);
    QTest::keyClick(&forms->form1, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(forms->prompts.printAsks, 1);

    const QStringList shown = ShownNumbers(forms->form1);
    QVERIFY(shown.size() > 20);
    for (const QString& pdf : {saved, printed}) {
      QCOMPARE(PdfPageCount(pdf), 1);
      QCOMPARE(FontFaults(pdf), QStringList());
      const QString text = PdfText(pdf);
      QCOMPARE(Missing(shown, text), QStringList());
      QVERIFY2(text.contains("Norris.txt") && text.contains("Pagina 1 din 1"), qPrintable(text));
    }
  }

  // Every text of the page within its box and the page, on A4 and on
  // Letter, for the sizes of data the program takes.
  void NoTextCutAtAnySize_data() {
    QTest::addColumn<QByteArray>("points");
    QTest::addColumn<QString>("degree");
    QTest::newRow("timestamps, degree 5") << Points(40, 1700000000, 3600, 5) << "5";
    QTest::newRow("100 points, 10-digit x") << Points(100, 1234567890, 0.001, 3) << "3";
    QTest::newRow("two points") << QByteArray("1 2\r\n3 5\r\n") << "1";
    QTest::newRow("years, degree 4") << Points(30, 1990, 1, 4) << "4";
  }
  void NoTextCutAtAnySize() {
    QFETCH(QByteArray, points);
    QFETCH(QString, degree);
    forms->Write("data.txt", points);
    forms->Load("data.txt");
    forms->Run(degree);
    QCOMPARE(forms->prompts.Errors(), QStringList());
    const PrintableReport* report = forms->form1.Reports->Report();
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

  // A new file takes the report away, as it takes the report box's text.
  void NothingToPrintAfterANewFile() {
    forms->Write("five.txt", kFivePoints);
    forms->Load("five.txt");
    forms->Run("2");
    QVERIFY(forms->form1.PdfButton->isEnabled());
    forms->Load("five.txt");
    QVERIFY(!forms->form1.PdfButton->isEnabled());
    QVERIFY(!forms->form1.PrintButton->isEnabled());
    QTest::keyClick(&forms->form1, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(forms->prompts.printAsks, 0);
  }

 private:
  std::unique_ptr<Forms> forms;
};

QTEST_MAIN(ReportTest)
#include "report_test.moc"
