// SPDX-License-Identifier: GPL-3.0-or-later
// multireg on files that are not what it expects: a table that is a pipe or
// a device is refused as it is chosen, a report name that is a pipe before
// anything is written, a table that the computation would overwrite with
// its report before the fit; a link under a report name is replaced. A
// watchdog ends the test program should anything wait.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "multireg/core/fitmultiple.h"
#include "shared/io/fileopen.h"
#include "tests/multireg_windows/windowfixture.h"
#include "tests/support/expectedtexts.h"

namespace {

QString Refused(const QString& path) {
  return QString::fromStdString(NotRegularFileText(QFile::encodeName(path).toStdString()));
}

QString Text(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "(missing " + path + ")";
  return QString::fromLatin1(file.readAll());
}

// The selection of the process table, then the computation.
void Compute(Window& w, const QString& table) {
  w.Validate(table, "4", {"1", "2", "3"});
  w.Get<PageControl>("PageControl1")->ShowPage(w.Get("TabSheet2"));
  w.Click("Button3");
}

}  // namespace

class SpecialFilesTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { ::alarm(120); }

  void tableThatIsNotRegularIsRefused_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("pipe") << QString("fifo");
    QTest::newRow("device") << QString("/dev/zero");
  }
  void tableThatIsNotRegularIsRefused() {
    QFETCH(QString, path);
    Window w;
    if (path == "fifo") {
      path = w.folder.filePath(path);
      QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    w.Choose(path);
    QCOMPARE(w.prompts.Errors(), QStringList{Refused(path)});
    QCOMPARE(w.state->RowCount, 0);
  }

  void reportNameThatIsAPipeIsRefusedBeforeWriting() {
    Window w;
    const QString table = w.WriteFile("t.txt", kProcessTable);
    QCOMPARE(::mkfifo(kMultiTableFile, 0600), 0);
    Compute(w, table);
    QCOMPARE(w.prompts.Errors(), QStringList{Refused(kMultiTableFile)});
    QVERIFY(!QFile::exists(kMultiReportFile));
    QCOMPARE(w.Get<ReportBox>("RichEdit1")->toPlainText(), QString());
  }

  void tableNamedAsTheReportIsRefused() {
    Window w;
    const QString table = w.WriteFile(kMultiReportFile, kProcessTable);
    Compute(w, table);
    const QString message = QString::fromStdString(DataFileIsReportText(kMultiReportFile));
    QCOMPARE(w.prompts.Errors(), QStringList{message});
    QCOMPARE(Text(table), QString(kProcessTable));
  }

  void linkUnderTheReportNameIsReplaced() {
    Window w;
    const QString table = w.WriteFile("t.txt", kProcessTable);
    const QString victim = w.WriteFile("victim.txt", "keep");
    QVERIFY(QFile::link(victim, kMultiTableFile));
    Compute(w, table);
    QVERIFY(w.prompts.boxes.empty());
    QCOMPARE(Text(victim), QString("keep"));
    QVERIFY(!QFileInfo(kMultiTableFile).isSymLink());
    QCOMPARE(w.Get<ReportBox>("RichEdit2")->toPlainText(),
             Text(kMultiTableFile).replace("\r\n", "\n"));
  }
  // A Latin-1 name shown with U+FFFD for its stray byte opens all the same.
  void aNameThatIsNotUtf8OpensAndShowsItsMark() {
    Window w;
    const QByteArray raw = QFile::encodeName(w.folder.path()) + "/m\xe3sur\xe2tori.txt";
    FILE* out = std::fopen(raw.constData(), "wb");
    QVERIFY(out != nullptr);
    std::fwrite(kProcessTable.constData(), 1, kProcessTable.size(), out);
    std::fclose(out);
    const QString shown = QFile::decodeName(raw);
    QVERIFY(shown.contains(QChar(0xFFFD)));
    Compute(w, shown);
    QVERIFY(w.prompts.boxes.empty());
    QCOMPARE(w.Box("Edit1")->text(), shown);
    QCOMPARE(w.state->RowCount, 6);
    QVERIFY(QFile::exists(kMultiReportFile));
  }
};

QTEST_MAIN(SpecialFilesTest)
#include "specialfiles_test.moc"
