// SPDX-License-Identifier: GPL-3.0-or-later
// Files with the faults that once showed a wrong result as if it were right,
// through the real window: a failed load of any kind leaves the window as a
// refused file does and nothing can be run on a mixture; lines of blanks add
// no point; a y of 0 is fitted with "-" for its deviation; a line of other
// than two numbers is named; the curve spans every point.
#include <sys/stat.h>

#include <QtTest>
#include <algorithm>
#include <memory>

#include "tests/polyreg_windows/forms.h"
#include "tests/support/activewindow.h"
#include "tests/support/expectedtexts.h"
#include "tests/support/scratchsettings.h"
#include "toolkit/files/recentfiles.h"

namespace {

QByteArray HundredAndOnePoints() {
  QByteArray text;
  for (int i = 1; i <= 101; ++i)
    text += QByteArray::number(i) + " " + QByteArray::number(i % 7) + "\n";
  return text;
}

QByteArray ReadNist(const char* name) {
  QFile file(QDir(NIST_DIR).filePath(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file with the y of its third line set to 0.
QByteArray WithZeroReading(const QByteArray& text) {
  QList<QByteArray> lines = text.split('\n');
  lines[2] = lines[2].split(' ').front() + " 0";
  return lines.join('\n');
}

}  // namespace

class FaultyFilesTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    settings = std::make_unique<ScratchSettings>();
    forms = std::make_unique<Forms>();
  }
  void cleanup() {
    forms.reset();
    settings.reset();
  }
  void failedLoadLeavesNoMixture_data();
  void failedLoadLeavesNoMixture();
  void failedReloadLeavesNoMixture();
  void blankLinesAddNoPoint();
  void unevenLinesAreNamed();
  void zeroReadingIsFittedOnRealData_data();
  void zeroReadingIsFittedOnRealData();
  void curveSpansUnsortedPoints();

 private:
  std::unique_ptr<ScratchSettings> settings;
  std::unique_ptr<Forms> forms;
};

void FaultyFilesTest::failedLoadLeavesNoMixture_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("contents");  // null: no such file; "dir": a folder
  QTest::addColumn<QString>("error");
  QTest::newRow("1.5.2 on line 2") << "bad.txt" << QByteArray("1 2\n1.5.2 4\n3 5\n")
                                   << "Invalid numeric input.\nLinia 2: '1.5.2' nu este un numar.";
  QTest::newRow("101 points") << "long.txt" << HundredAndOnePoints()
                              << "Range check error.\nFisierul are 101 puncte; programul primeste "
                                 "cel mult 100.";
  QTest::newRow("empty") << "empty.txt" << QByteArray("")
                         << "Read beyond end of file.\nFisierul este gol.";
  QTest::newRow("blank lines only")
      << "blank.txt" << QByteArray("\r\n  \r\n") << "Read beyond end of file.\nFisierul este gol.";
  QTest::newRow("missing") << "missing.txt" << QByteArray() << kFileNotFoundBox;
  QTest::newRow("folder") << "folder" << QByteArray("dir")
                          << "File access denied.\nEste un director, nu un fisier.";
  QTest::newRow("pipe") << "pipe" << QByteArray("fifo") << "";
}

// A file of 100 points loaded and fitted, then a file that fails: the
// window is as if no file had been chosen, the old points stay whole.
void FaultyFilesTest::failedLoadLeavesNoMixture() {
  QFETCH(QString, name);
  QFETCH(QByteArray, contents);
  QFETCH(QString, error);
  TForm1& f = forms->form1;
  QByteArray hundred;
  for (int i = 1; i <= 100; ++i)
    hundred += QByteArray::number(i) + " " + QByteArray::number(2 * i + 1) + "\n";
  forms->Write("hundred.txt", hundred);
  forms->Load("hundred.txt");
  forms->Run("1");
  QVERIFY(forms->prompts.boxes.empty());
  const PolyState before = forms->state;
  const QString path = forms->dir.filePath(name);
  if (contents == "dir") {
    QVERIFY(QDir(forms->dir.path()).mkdir(name));
  } else if (contents == "fifo") {
    QCOMPARE(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    error = QString::fromStdString(NotRegularFileText(path.toStdString()));
  } else if (!contents.isNull()) {
    forms->Write(name, contents);
  }
  forms->Load(name);
  QCOMPARE(forms->prompts.Errors(), QStringList{error});
  QCOMPARE(f.Edit1->text(), QString());
  QVERIFY(!f.PageControl1->IsPageEnabled(f.TabSheet2) && !f.Button3->isEnabled());
  QVERIFY(AllCellsEmpty(*f.StringGrid1) && AllCellsEmpty(*f.StringGrid2));
  QCOMPARE(f.Series4->Count(), 0);
  QCOMPARE(f.RichEdit2->toPlainText(), QString());
  QCOMPARE(forms->form2.Series3->Count(), 0);
  // Enter in the degree box runs nothing on a page that takes no input.
  QTest::keyClick(f.Edit2, Qt::Key_Return);
  QCOMPARE(forms->prompts.boxes.size(), size_t(1));
  QCOMPARE(forms->state.PointCount, before.PointCount);
  QVERIFY(forms->state.XData == before.XData && forms->state.YData == before.YData);
}

// F5 on a file that was good and is now broken: the same clearing.
void FaultyFilesTest::failedReloadLeavesNoMixture() {
  TForm1& f = forms->form1;
  forms->Write("points.txt", kFivePoints);
  forms->Load("points.txt");
  forms->Run("2");
  forms->Write("points.txt", "1 2\n3 4\n5 6.6.6\n");
  MakeActiveWindow(&f);
  QTest::keyClick(f.Button2, Qt::Key_F5);
  QCOMPARE(forms->prompts.Errors(),
           QStringList{"Invalid numeric input.\nLinia 3: '6.6.6' nu este un numar."});
  QCOMPARE(f.Edit1->text(), QString());
  QVERIFY(!f.Button3->isEnabled());
  QCOMPARE(f.Series4->Count(), 0);
  QCOMPARE(forms->state.PointCount, 5);
  // Mended, the same key brings it in.
  forms->Write("points.txt", "1 2\n3 4\n5 6.6\n");
  QTest::keyClick(f.Button2, Qt::Key_F5);
  QCOMPARE(f.Series4->Count(), 3);
  QVERIFY(f.Button3->isEnabled());
}

void FaultyFilesTest::blankLinesAddNoPoint() {
  TForm1& f = forms->form1;
  forms->Write("blanks.txt", "\r\n1 3\r\n  \r\n2 5\r\n3 7\r\n\r\n \r\n");
  forms->Load("blanks.txt");
  QVERIFY(forms->prompts.boxes.empty());
  QCOMPARE(forms->state.PointCount, 3);
  QCOMPARE(f.StringGrid1->RowCount(), 4);
  QCOMPARE(f.Series4->Count(), 3);
  forms->Run("1");
  QCOMPARE(f.StringGrid2->RowCount(), 4);
  QVERIFY(f.RichEdit2->toPlainText().contains("a0 =  1.0000000E+0000"));
}

// The reading stays as it is; the first line of other than two numbers
// and its count are named.
void FaultyFilesTest::unevenLinesAreNamed() {
  TForm1& f = forms->form1;
  forms->Write("short.txt", "1 2\n\n3\n4 5\n6 7\n");
  forms->Load("short.txt");
  QCOMPARE(forms->prompts.Errors(), QStringList{});
  QCOMPARE(forms->prompts.Messages().size(), 1);
  QVERIFY2(forms->prompts.Messages()[0].startsWith("Atentie: linia 3 are 1 numar, nu 2 (x si y)."),
           qPrintable(forms->prompts.Messages()[0]));
  QCOMPARE(forms->state.PointCount, 3);  // (1, 2), (3, 4), (6, 7)
  QCOMPARE(f.StringGrid1->Cell(1, 2), QString("4"));
  forms->prompts.Forget();
  forms->Write("three.txt", "1 2\n3 4 9\n");
  forms->Load("three.txt");
  QVERIFY(forms->prompts.Messages().value(0).startsWith("Atentie: linia 2 are 3 numere, nu 2"));
}

void FaultyFilesTest::zeroReadingIsFittedOnRealData_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<QString>("degree");
  QTest::newRow("Norris") << ReadNist("Norris.txt") << "1";
  QTest::newRow("Pontius") << ReadNist("Pontius.txt") << "2";
}

// The reference data with a trailing blank line give the same report as
// without it; with one y set to 0 the run completes and that row's
// deviation is "-" in the grid and in the table file.
void FaultyFilesTest::zeroReadingIsFittedOnRealData() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, degree);
  if (contents.isEmpty()) QSKIP("no reference data in NIST_DIR");
  TForm1& f = forms->form1;
  forms->Write("plain.txt", contents);
  forms->Load("plain.txt");
  forms->Run(degree);
  const QString report = Forms::ReadText(forms->dir.filePath("reg1_dat.dat"));
  const QString table = Forms::ReadText(forms->dir.filePath("reg2_dat.dat"));
  const int points = forms->state.PointCount;
  forms->Write("blank.txt", contents + "\n");
  forms->Load("blank.txt");
  forms->Run(degree);
  QCOMPARE(forms->state.PointCount, points);
  QCOMPARE(Forms::ReadText(forms->dir.filePath("reg1_dat.dat")), report);
  QCOMPARE(Forms::ReadText(forms->dir.filePath("reg2_dat.dat")), table);

  forms->Write("zero.txt", WithZeroReading(contents) + "\n");
  forms->Load("zero.txt");
  forms->Run(degree);
  QCOMPARE(forms->prompts.Errors(), QStringList{});
  QVERIFY(forms->form2.isVisible());
  QCOMPARE(f.StringGrid2->RowCount(), points + 1);
  QCOMPARE(f.StringGrid2->Cell(2, 3), QString("0"));
  QCOMPARE(f.StringGrid2->Cell(4, 3), QString("-"));
  QVERIFY(f.StringGrid2->Cell(4, 2) != "-" && f.StringGrid2->Cell(4, 4) != "-");
  const QStringList lines = Forms::ReadText(forms->dir.filePath("reg2_dat.dat")).split('\n');
  QVERIFY2(lines[2].endsWith("       -") && lines[2].size() == 78, qPrintable(lines[2]));
}

// Norris's first point has x = 0.2 and its last x = 0.5, its x run to 999:
// the curve and the band cover them all.
void FaultyFilesTest::curveSpansUnsortedPoints() {
  const QByteArray norris = ReadNist("Norris.txt");
  if (norris.isEmpty()) QSKIP("no reference data in NIST_DIR");
  forms->Write("norris.txt", norris);
  forms->Load("norris.txt");
  forms->ShownResults().CheckBox1->setChecked(true);
  forms->Run("1");
  const QList<QPointF> curve = forms->form2.Series3->Points();
  QCOMPARE(curve.size(), 100);
  const auto [lowest, highest] = std::minmax_element(
      curve.begin(), curve.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
  QCOMPARE(lowest->x(), 0.2);
  QCOMPARE(highest->x(), 999.0);
}

QTEST_MAIN(FaultyFilesTest)
#include "faultyfiles_test.moc"
