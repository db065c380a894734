// SPDX-License-Identifier: GPL-3.0-or-later
// The whole statistics page after a fit on reference data, word for word
// and digit for digit as pinned in tests/pinned.
#include <QFile>

#include "tests/support/statspagetext.h"
#include "tests/windows/testedwindow.h"

// Each build supplies one row for its own program; the slot writes the reference bytes into the
// window's folder, fits them and compares the page's text with the pinned file.
class PinnedPageTest : public QObject {
  Q_OBJECT
 private slots:
  void pageAsPinned_data();
  void pageAsPinned();
};

void PinnedPageTest::pageAsPinned_data() {
  QTest::addColumn<QString>("data");
  QTest::addColumn<QStringList>("request");
  QTest::addColumn<QString>("pinned");
  if (TestedProgram() == Program::Polyreg) {
    QTest::newRow("polyreg: Pontius at degree 2")
        << "Pontius.txt" << QStringList{"2"} << "polyreg-pontius-degree2-page.txt";
  } else {
    // The first item is the output, column 1; the other six, 2 to 7, are the inputs.
    QTest::newRow("multireg: Longley on all six inputs")
        << "Longley.txt" << QStringList{"1", "2", "3", "4", "5", "6", "7"}
        << "multireg-longley-page.txt";
  }
}

void PinnedPageTest::pageAsPinned() {
  QFETCH(QString, data);
  QFETCH(QStringList, request);
  QFETCH(QString, pinned);
  QFile file(QDir(NIST_DIR).filePath(data));
  // Absent reference data skips the test, but an absent pinned page fails it.
  if (!file.open(QIODevice::ReadOnly)) QSKIP("no reference data in " NIST_DIR);
  QFile page(QDir(PINNED_DIR).filePath(pinned));
  QVERIFY(page.open(QIODevice::ReadOnly));
  // The default reaches only QLocale objects constructed afterwards, so it is set before the
  // window exists.
  QLocale::setDefault(QLocale::c());
  const std::unique_ptr<TestedWindow> w = NewTestedWindow();
  w->Open(w->Write(data, file.readAll()));
  w->Fit(request);
  QVERIFY(w->prompts.boxes.empty());
  // Compared as lists of lines, so a failure names the first line that differs.
  QCOMPARE(StatsPageText(*w->StatsPage).split('\n'), QString::fromUtf8(page.readAll()).split('\n'));
}

QTEST_MAIN(PinnedPageTest)
#include "pinnedpage_test.moc"
