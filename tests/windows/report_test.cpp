// SPDX-License-Identifier: GPL-3.0-or-later
// The printed report of a fit: "Raport PDF..." and Ctrl+P after a fit on
// reference data (polyreg on Norris, multireg on Longley) give one page
// whose text holds the report's coefficients and every cell of the
// Statistica page as the window shows them (multireg's VIF column among
// them), set in embedded fonts; a table of data sizes lays out with no text
// cut; a new file or another selection leaves nothing to print.
#include <QBuffer>
#include <QPdfWriter>
#include <QRegularExpression>
#include <cmath>

#include "tests/support/activewindow.h"
#include "tests/support/pagefit.h"
#include "tests/support/pdfread.h"
#include "tests/windows/testedwindow.h"

namespace {

QByteArray Reference(const QString& name) {
  QFile file(QDir(NIST_DIR).filePath(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Indices(int first, int count) {
  QStringList indices;
  for (int k = first; k < first + count; ++k) indices << QString::number(k);
  return indices;
}

// What the window shows of the fit: the report's coefficient lines and the
// cells of every table on the Statistica page, each number whole as its
// tooltip and its copy give it, and the words of the header rows (which
// the page may wrap).
QStringList ShownNumbers(const TestedWindow& w) {
  QStringList shown;
  static const QRegularExpression coefficient(R"(a\d+ =\s*(\S+))");
  auto lines = coefficient.globalMatch(w.ReportText->toPlainText());
  while (lines.hasNext()) shown << lines.next().captured(1);
  for (const TextGrid* table : w.StatsPage->Tables()) {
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

// The output of a Table is its last column; its inputs are all the others.
QStringList TableFit(int inputs) {
  return QStringList{QString::number(inputs + 1)} + Indices(1, inputs);
}

}  // namespace

class ReportTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    w = NewTestedWindow();
    MakeActiveWindow(w->Form);
    QVERIFY(QTest::qWaitForWindowActive(w->Form));
  }
  void cleanup() { w.reset(); }

  void referenceDataOnOnePage_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("request");
    QTest::addColumn<int>("fewestShown");    // more numbers and words shown than these
    QTest::addColumn<QString>("alsoShown");  // one of them
    if (TestedProgram() == Program::Polyreg) {
      QTest::newRow("polyreg: Norris") << "Norris.txt" << QStringList{"1"} << 20 << "";
    } else {
      QTest::newRow("multireg: Longley")
          << "Longley.txt" << QStringList{"1"} + Indices(2, 6) << 40 << "VIF";
    }
  }
  void referenceDataOnOnePage() {
    QFETCH(QString, file);
    QFETCH(QStringList, request);
    QFETCH(int, fewestShown);
    QFETCH(QString, alsoShown);
    const QByteArray data = Reference(file);
    if (data.isEmpty()) QSKIP("no reference data in NIST_DIR");
    w->Open(w->Write(file, data));
    QVERIFY(!w->PdfButton->isEnabled());
    w->Fit(request);
    QCOMPARE(w->prompts.Errors(), QStringList());
    QVERIFY(w->PdfButton->isEnabled());
    QVERIFY(w->PrintButton->isEnabled());

    const QString saved = w->folder.filePath("saved.pdf");
    w->prompts.QueueReportFile(saved);
    w->PdfButton->click();
    QCOMPARE(w->prompts.proposedReportNames, QStringList{QFileInfo(file).baseName() + ".pdf"});
    QCOMPARE(w->prompts.Errors(), QStringList());
    const QString printed = w->folder.filePath("printed.pdf");
    w->prompts.QueuePrint(printed);
    QTest::keyClick(w->Form, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(w->prompts.printAsks, 1);

    const QStringList shown = ShownNumbers(*w);
    QVERIFY(shown.size() > fewestShown);
    if (!alsoShown.isEmpty()) QVERIFY(shown.contains(alsoShown));
    for (const QString& pdf : {saved, printed}) {
      QCOMPARE(PdfPageCount(pdf), 1);
      QCOMPARE(FontFaults(pdf), QStringList());
      const QString text = PdfText(pdf);
      QCOMPARE(Missing(shown, text), QStringList());
      QVERIFY2(text.contains(file) && text.contains("Pagina 1 din 1"), qPrintable(text));
    }
  }

  // Every text of the page within its box and the page, on A4 and on
  // Letter, for the sizes of data the programs take.
  void noTextCutAtAnySize_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("request");
    const struct {
      Program program;
      const char* name;
      QByteArray data;
      QStringList request;
    } rows[] = {
        {Program::Polyreg, "timestamps, degree 5", Points(40, 1700000000, 3600, 5), {"5"}},
        {Program::Polyreg, "100 points, 10-digit x", Points(100, 1234567890, 0.001, 3), {"3"}},
        {Program::Polyreg, "two points", "1 2\r\n3 5\r\n", {"1"}},
        {Program::Polyreg, "years, degree 4", Points(30, 1990, 1, 4), {"4"}},
        {Program::Multireg, "20 inputs, 50 rows", Table(50, 21, 3, 6), TableFit(20)},
        {Program::Multireg, "10-digit values", Table(30, 6, 10, 3), TableFit(5)},
        {Program::Multireg, "long numbers", Table(25, 4, 12, 14), TableFit(3)},
        {Program::Multireg, "one input, three rows", Table(3, 2, 1, 1), TableFit(1)},
    };
    for (const auto& row : rows) {
      if (row.program == TestedProgram())
        QTest::addRow("%s: %s", ProgramName(row.program), row.name) << row.data << row.request;
    }
  }
  void noTextCutAtAnySize() {
    QFETCH(QByteArray, data);
    QFETCH(QStringList, request);
    w->Open(w->Write("data.txt", data));
    w->Fit(request);
    QCOMPARE(w->prompts.Errors(), QStringList());
    const PrintableReport* report = w->Reports->Report();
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

  // A new file takes the report away, as it takes the report box's text;
  // so does another output confirmed, which clears multireg's reports.
  void nothingToPrintAfterAChange_data() {
    QTest::addColumn<QString>("change");
    if (TestedProgram() == Program::Polyreg) {
      QTest::newRow("polyreg: a new file") << "a new file";
    } else {
      QTest::newRow("multireg: another output") << "another output";
    }
  }
  void nothingToPrintAfterAChange() {
    QFETCH(QString, change);
    const QString data = w->Write("small.txt", SmallData());
    w->Open(data);
    w->Fit(SmallFit());
    QVERIFY(w->PdfButton->isEnabled());
    if (change == "a new file") {
      w->Open(data);
    } else {
      auto* output = w->Get<EditBox>("Edit4");
      QTest::keyClick(output, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(output, "5");
      QTest::keyClick(output, Qt::Key_Return);
    }
    QVERIFY(!w->PdfButton->isEnabled());
    QVERIFY(!w->PrintButton->isEnabled());
    QTest::keyClick(w->Form, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(w->prompts.printAsks, 0);
  }

 private:
  std::unique_ptr<TestedWindow> w;
};

QTEST_MAIN(ReportTest)
#include "report_test.moc"
