// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on files that are not what they expect: a data file that is
// a pipe or a device is refused as it is chosen, a report name that is a
// pipe before anything is written, a data file that the fit would
// overwrite with its report before the fit; a link under a report name is
// replaced, and a name that is not UTF-8 opens. A watchdog ends the test
// program should anything wait.
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cstdio>
#include <memory>

#include "shared/io/fileopen.h"
#include "tests/support/expectedtexts.h"
#include "tests/windows/testedwindow.h"

namespace {

QString Refused(const QString& path) {
  return QString::fromStdString(NotRegularFileText(QFile::encodeName(path).toStdString()));
}

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QString Text(const QString& path) {
  return QString::fromLatin1(Bytes(path)).replace("\r\n", "\n");
}

}  // namespace

class SpecialFilesTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { ::alarm(120); }
  void init() { w = NewTestedWindow(); }
  void cleanup() { w.reset(); }

  void dataFileThatIsNotRegularIsRefused_data();
  void dataFileThatIsNotRegularIsRefused();
  void reportNameThatIsAPipeIsRefusedBeforeWriting();
  void dataFileNamedAsTheReportIsRefused();
  void linkUnderAReportNameIsReplaced_data();
  void linkUnderAReportNameIsReplaced();
  void aNameThatIsNotUtf8OpensAndShowsItsMark();

 private:
  QString Path(const QString& name) const { return w->folder.filePath(name); }
  void MakeFifo(const QString& name) const {
    QCOMPARE(::mkfifo(QFile::encodeName(Path(name)).constData(), 0600), 0);
  }

  std::unique_ptr<TestedWindow> w;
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
  w->Open(path);
  QCOMPARE(w->prompts.Errors(), QStringList{Refused(path)});
  QCOMPARE(w->Loaded(), ForTested<QString>("0 points", "0 rows of 0 parameters"));
}

void SpecialFilesTest::reportNameThatIsAPipeIsRefusedBeforeWriting() {
  w->Open(w->Write("small.txt", SmallData()));
  MakeFifo(TableFileName());
  w->Fit(SmallFit());
  QCOMPARE(w->prompts.Errors(), QStringList{Refused(TableFileName())});
  QVERIFY(!QFile::exists(Path(ReportFileName())));
  QCOMPARE(w->ReportText->toPlainText(), QString());
}

void SpecialFilesTest::dataFileNamedAsTheReportIsRefused() {
  const QString data = w->Write(ReportFileName(), SmallData());
  w->Open(data);
  QVERIFY(w->prompts.boxes.empty());
  w->Fit(SmallFit());
  const QString message =
      QString::fromStdString(DataFileIsReportText(ReportFileName().toStdString()));
  QCOMPARE(w->prompts.Errors(), QStringList{message});
  QCOMPARE(Bytes(data), SmallData());
}

// The report under the report's name shows in the report box; multireg's
// result table also has a box of its own.
void SpecialFilesTest::linkUnderAReportNameIsReplaced_data() {
  QTest::addColumn<bool>("table");
  QTest::newRow("the report's name") << false;
  if (TestedProgram() == Program::Multireg) QTest::newRow("multireg: the table's name") << true;
}

void SpecialFilesTest::linkUnderAReportNameIsReplaced() {
  QFETCH(bool, table);
  const QString name = table ? TableFileName() : ReportFileName();
  const QString data = w->Write("small.txt", SmallData());
  const QString victim = w->Write("victim.txt", "keep");
  QVERIFY(QFile::link(victim, Path(name)));
  w->Open(data);
  w->Fit(SmallFit());
  QVERIFY(w->prompts.boxes.empty());
  QCOMPARE(Bytes(victim), QByteArray("keep"));
  QVERIFY(!QFileInfo(Path(name)).isSymLink());
  const ReportBox* box = table ? w->Get<ReportBox>("RichEdit2") : w->ReportText;
  QCOMPARE(box->toPlainText(), Text(Path(name)));
}

// A Latin-1 name reaches the window as text with U+FFFD for its stray byte
// (from a drop, the command line): the file opens all the same, the name
// box shows the mark, and the fit writes beside it.
void SpecialFilesTest::aNameThatIsNotUtf8OpensAndShowsItsMark() {
  const QByteArray raw = QFile::encodeName(w->folder.path()) + "/m\xe3sur\xe2tori.txt";
  FILE* out = std::fopen(raw.constData(), "wb");
  QVERIFY(out != nullptr);
  const QByteArray data = SmallData();
  std::fwrite(data.constData(), 1, data.size(), out);
  std::fclose(out);
  const QString shown = QFile::decodeName(raw);
  QVERIFY(shown.contains(QChar(0xFFFD)));
  w->Open(shown);
  QVERIFY(w->prompts.boxes.empty());
  QCOMPARE(w->Loaded(), ForTested<QString>("5 points", "6 rows of 5 parameters"));
  QCOMPARE(w->Edit1->text(), shown);
  w->Fit(SmallFit());
  QVERIFY(w->prompts.boxes.empty());
  QVERIFY(QFile::exists(Path(ReportFileName())));
}

QTEST_MAIN(SpecialFilesTest)
#include "specialfiles_test.moc"
