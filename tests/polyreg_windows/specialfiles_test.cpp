// SPDX-License-Identifier: GPL-3.0-or-later
// polyreg on files that are not what it expects: a data file that is a pipe
// or a device is refused as it is chosen, a report name that is a pipe
// before anything is written, a data file that the run would overwrite
// with its report before the fit; a link under a report name is replaced.
// A watchdog ends the test program should anything wait.
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cstdio>
#include <memory>

#include "polyreg/core/fitpolynomial.h"
#include "shared/io/fileopen.h"
#include "tests/polyreg_windows/forms.h"
#include "tests/support/expectedtexts.h"

class SpecialFilesTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { ::alarm(120); }
  void init() { forms = std::make_unique<Forms>(); }
  void cleanup() { forms.reset(); }

  void dataFileThatIsNotRegularIsRefused_data();
  void dataFileThatIsNotRegularIsRefused();
  void reportNameThatIsAPipeIsRefusedBeforeWriting();
  void dataFileNamedAsTheReportIsRefused();
  void linkUnderTheReportNameIsReplaced();
  void aNameThatIsNotUtf8OpensAndShowsItsMark();

 private:
  QString Path(const QString& name) const { return forms->dir.filePath(name); }
  void MakeFifo(const QString& name) const {
    QCOMPARE(::mkfifo(QFile::encodeName(Path(name)).constData(), 0600), 0);
  }
  QString Refused(const QString& path) const {
    return QString::fromStdString(NotRegularFileText(QFile::encodeName(path).toStdString()));
  }

  std::unique_ptr<Forms> forms;
};

void SpecialFilesTest::dataFileThatIsNotRegularIsRefused_data() {
  QTest::addColumn<QString>("path");
  QTest::newRow("pipe") << QString("fifo");
  QTest::newRow("device") << QString("/dev/zero");
}

void SpecialFilesTest::dataFileThatIsNotRegularIsRefused() {
  QFETCH(QString, path);
  if (path == "fifo") {
    MakeFifo(path);
    path = Path(path);
  }
  forms->prompts.QueueFile(path);
  forms->form1.Button2->click();
  QCOMPARE(forms->prompts.Errors(), QStringList{Refused(path)});
  QCOMPARE(forms->state.PointCount, 0);
}

void SpecialFilesTest::reportNameThatIsAPipeIsRefusedBeforeWriting() {
  forms->Write("five.txt", kFivePoints);
  forms->Load("five.txt");
  MakeFifo(kPolyTableFile);
  forms->Run("2");
  QCOMPARE(forms->prompts.Errors(), QStringList{Refused(kPolyTableFile)});
  QVERIFY(!QFile::exists(Path(kPolyReportFile)));
  QCOMPARE(forms->form1.RichEdit2->toPlainText(), QString());
}

void SpecialFilesTest::dataFileNamedAsTheReportIsRefused() {
  forms->Write(kPolyReportFile, kFivePoints);
  forms->Load(kPolyReportFile);
  QVERIFY(forms->prompts.boxes.empty());
  forms->Run("2");
  const QString message = QString::fromStdString(DataFileIsReportText(kPolyReportFile));
  QCOMPARE(forms->prompts.Errors(), QStringList{message});
  QCOMPARE(Forms::ReadText(Path(kPolyReportFile)), QString(kFivePoints).replace("\r\n", "\n"));
}

void SpecialFilesTest::linkUnderTheReportNameIsReplaced() {
  forms->Write("five.txt", kFivePoints);
  forms->Write("victim.txt", "keep");
  QVERIFY(QFile::link(Path("victim.txt"), Path(kPolyReportFile)));
  forms->Load("five.txt");
  forms->Run("2");
  QVERIFY(forms->prompts.boxes.empty());
  QCOMPARE(Forms::ReadText(Path("victim.txt")), QString("keep"));
  QVERIFY(!QFileInfo(Path(kPolyReportFile)).isSymLink());
  QCOMPARE(forms->form1.RichEdit2->toPlainText(), Forms::ReadText(Path(kPolyReportFile)));
}

// A Latin-1 name reaches the window as text with U+FFFD for its stray byte
// (from a drop, the command line): the file opens all the same, the name
// box shows the mark, and the run writes beside it.
void SpecialFilesTest::aNameThatIsNotUtf8OpensAndShowsItsMark() {
  const QByteArray raw = QFile::encodeName(forms->dir.path()) + "/m\xe3sur\xe2tori.txt";
  FILE* out = std::fopen(raw.constData(), "wb");
  QVERIFY(out != nullptr);
  std::fputs(kFivePoints, out);
  std::fclose(out);
  const QString shown = QFile::decodeName(raw);
  QVERIFY(shown.contains(QChar(0xFFFD)));
  forms->prompts.QueueFile(shown);
  forms->form1.Button2->click();
  QVERIFY(forms->prompts.boxes.empty());
  QCOMPARE(forms->state.PointCount, 5);
  QCOMPARE(forms->form1.Edit1->text(), shown);
  forms->Run("2");
  QVERIFY(forms->prompts.boxes.empty());
  QVERIFY(QFile::exists(Path("reg1_dat.dat")));
}

QTEST_MAIN(SpecialFilesTest)
#include "specialfiles_test.moc"
