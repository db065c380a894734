// SPDX-License-Identifier: GPL-3.0-or-later
// The ways a data file comes into a window, on a small window of the
// opener's own: the dialog, Ctrl+O, a drop, the recent files, the command
// line and the reload all end in the window's one load, in the file's
// folder; a file read in full joins the recent files before its warnings
// are shown. The import has a test of its own.
#include <QDir>
#include <QtTest>
#include <cstdio>

#include "tests/support/expectedtexts.h"
#include "tests/support/openerwindow.h"
#include "tests/support/scratchsettings.h"
#include "tests/support/windowchecks.h"

namespace {

constexpr const char* kGood = "1 2\n3 4\n";
constexpr const char* kWarned = "1 2\nwarn first\n3 4\nwarn second\n";
constexpr const char* kRefusedText = "refuse\n";

}  // namespace

class DataFileOpenerTest : public QObject {
  Q_OBJECT
 private slots:
  void everyWayEndsInTheWindowsLoad_data();
  void everyWayEndsInTheWindowsLoad();
  void cancelledDialogsOpenNothing();
  void reloadReadsTheFileAgainAndRestores_data();
  void reloadReadsTheFileAgainAndRestores();
  void reloadAfterARefusalTakesTheMendedFile();
  void failedReloadRestoresNothing();
  void reloadWithoutAFileDoesNothing();
  void reloadFindsANameThatIsNotUtf8();

 private:
  ScratchSettings settings_;
};

void DataFileOpenerTest::everyWayEndsInTheWindowsLoad_data() {
  QTest::addColumn<QString>("way");
  QTest::addColumn<QByteArray>("contents");  // empty: no such file
  const QList<QPair<const char*, QByteArray>> files{
      {"good", kGood}, {"warned", kWarned}, {"refused", kRefusedText}, {"missing", {}}};
  for (const char* way : {"dialog", "Ctrl+O", "dropped on the window", "dropped on a box", "recent",
                          "command line"}) {
    for (const auto& [name, contents] : files) {
      QTest::addRow("%s, %s", way, name) << QString(way) << contents;
    }
  }
}

void DataFileOpenerTest::everyWayEndsInTheWindowsLoad() {
  QFETCH(QString, way);
  QFETCH(QByteArray, contents);
  Opening o;
  QVERIFY(QDir(o.dir.path()).mkdir("sub"));
  const QString path = o.Path("sub/data.txt");
  const QString other = o.Write("other.txt", kGood);
  if (!contents.isEmpty()) o.Write("sub/data.txt", contents);
  if (way == "recent") RecentFiles::Add(path);
  RecentFiles::Add(other);

  if (way == "dialog") {
    o.Choose("sub/data.txt");
  } else if (way == "Ctrl+O") {
    o.prompts.QueueFile(path);
    QTest::keyClick(o.window.pathBox, Qt::Key_O, Qt::ControlModifier);
  } else if (way == "dropped on the window") {
    Drop(&o.window, *Files({path}));
  } else if (way == "dropped on a box") {
    Drop(o.window.keptBox, *Files({path}));
  } else if (way == "recent") {
    o.PickRecent(path);
  } else {
    o.StartWith(path);
    QVERIFY(o.window.log.isEmpty());  // once the event loop runs
    QTRY_VERIFY(!o.window.log.isEmpty());
  }

  QCOMPARE(o.window.log, QStringList{o.Opened("sub/data.txt", "sub")});
  QCOMPARE(QDir::currentPath(), o.Folder("sub"));
  QCOMPARE(o.prompts.asks, way == "dialog" || way == "Ctrl+O" ? 1 : 0);
  const bool readInFull = contents == kGood || contents == kWarned;
  QCOMPARE(o.window.pathBox->text(), readInFull ? path : QString());
  QStringList listed{other};
  if (readInFull) {
    listed.prepend(path);
  } else if (way == "recent" && !contents.isEmpty()) {
    listed.append(path);  // refused, still there: it keeps its place
  }
  QCOMPARE(RecentFiles::Files(), listed);
  if (contents.isEmpty()) {
    QCOMPARE(o.prompts.Errors(), QStringList{kFileNotFoundBox});
    QVERIFY(o.prompts.Messages().isEmpty());
  } else if (contents == kRefusedText) {
    QCOMPARE(o.prompts.Messages(), QStringList{"refused"});
  } else if (contents == kWarned) {
    QCOMPARE(o.prompts.Messages(), (QStringList{"first", "second"}));
    QCOMPARE(o.prompts.frontWhenShown, (QStringList{path, path}));
  } else {
    QVERIFY(o.prompts.boxes.empty());
  }
}

void DataFileOpenerTest::cancelledDialogsOpenNothing() {
  Opening o;
  o.prompts.QueueCancel();
  o.window.fileButton->click();
  o.prompts.QueueCancel();
  o.window.importButton->click();
  QCOMPARE(o.prompts.asks, 1);
  QCOMPARE(o.prompts.importAsks, 1);
  QVERIFY(o.window.log.isEmpty());
  QVERIFY(o.prompts.boxes.empty());
  QCOMPARE(QDir::currentPath(), QDir(QDir::tempPath()).canonicalPath());
  // Nothing was given to the window: nothing to reload.
  QTest::keyClick(o.window.pathBox, Qt::Key_F5);
  QVERIFY(o.window.log.isEmpty());
}

void DataFileOpenerTest::reloadReadsTheFileAgainAndRestores_data() {
  QTest::addColumn<QString>("way");
  QTest::newRow("F5") << "F5";
  QTest::newRow("Ctrl+R") << "Ctrl+R";
  QTest::newRow("menu") << "menu";
}

void DataFileOpenerTest::reloadReadsTheFileAgainAndRestores() {
  QFETCH(QString, way);
  Opening o;
  o.Write("sub/data.txt", kGood);
  o.Choose("sub/data.txt");
  o.window.keptBox->setText("3");
  o.Write("sub/data.txt", kWarned);
  QDir::setCurrent(QDir::tempPath());
  o.window.log.clear();

  if (way == "F5") {
    QTest::keyClick(o.window.fileButton, Qt::Key_F5);
  } else if (way == "Ctrl+R") {
    QTest::keyClick(o.window.keptBox, Qt::Key_R, Qt::ControlModifier);
  } else {
    emit o.window.recentButton->Menu()->aboutToShow();
    o.window.recentButton->ReloadAction()->trigger();
  }
  // What was set up is kept before the load and put back after its
  // warnings.
  QCOMPARE(o.window.log, (QStringList{"keep 3", o.Opened("sub/data.txt", "sub"), "restore 3"}));
  QCOMPARE(o.window.keptBox->text(), QString("3"));
  QCOMPARE(o.prompts.Messages(), (QStringList{"first", "second"}));
  QCOMPARE(QDir::currentPath(), o.Folder("sub"));
  QCOMPARE(RecentFiles::Files(), QStringList{o.Path("sub/data.txt")});
  QCOMPARE(o.prompts.asks, 1);
}

void DataFileOpenerTest::reloadAfterARefusalTakesTheMendedFile() {
  Opening o;
  o.Write("data.txt", kRefusedText);
  o.Choose("data.txt");
  o.window.keptBox->setText("typed");
  QTest::keyClick(o.window.fileButton, Qt::Key_F5);
  // Refused again: nothing put back.
  QCOMPARE(o.window.log.mid(1), (QStringList{"keep typed", o.Opened("data.txt")}));
  o.Write("data.txt", kGood);
  o.window.keptBox->setText("typed");
  QTest::keyClick(o.window.fileButton, Qt::Key_F5);
  QCOMPARE(o.window.log.mid(3), (QStringList{"keep typed", o.Opened("data.txt"), "restore typed"}));
  QCOMPARE(o.window.pathBox->text(), o.Path("data.txt"));
  QCOMPARE(o.prompts.Messages(), (QStringList{"refused", "refused"}));
  QCOMPARE(RecentFiles::Files(), QStringList{o.Path("data.txt")});
}

// A file gone since: the error box, the window cleared by its own load,
// nothing put back; the file stays the one to reload.
void DataFileOpenerTest::failedReloadRestoresNothing() {
  Opening o;
  o.Write("data.txt", kGood);
  o.Choose("data.txt");
  o.window.keptBox->setText("2");
  QVERIFY(QFile::remove(o.Path("data.txt")));
  QTest::keyClick(o.window.fileButton, Qt::Key_F5);
  QCOMPARE(o.prompts.Errors(), QStringList{kFileNotFoundBox});
  QCOMPARE(o.window.log.mid(1), (QStringList{"keep 2", o.Opened("data.txt")}));
  QCOMPARE(o.window.pathBox->text(), QString());
  QCOMPARE(o.window.keptBox->text(), QString());
  o.Write("data.txt", kGood);
  QTest::keyClick(o.window.fileButton, Qt::Key_F5);
  QCOMPARE(o.window.log.last(), QString("restore "));
  QCOMPARE(o.window.pathBox->text(), o.Path("data.txt"));
}

void DataFileOpenerTest::reloadWithoutAFileDoesNothing() {
  Opening o;
  QTest::keyClick(o.window.fileButton, Qt::Key_F5);
  QTest::keyClick(o.window.fileButton, Qt::Key_R, Qt::ControlModifier);
  QVERIFY(o.window.log.isEmpty());
  QVERIFY(o.prompts.boxes.empty());
}

// A Latin-1 name comes as text with U+FFFD for its stray byte; the reload
// finds the file again by its bytes.
void DataFileOpenerTest::reloadFindsANameThatIsNotUtf8() {
  Opening o;
  const QByteArray raw = QFile::encodeName(o.dir.path()) + "/m\xe3sur\xe2tori.txt";
  // The temporary folder cannot remove a name that is no text.
  const struct RemovedAtEnd {
    QByteArray name;
    ~RemovedAtEnd() { std::remove(name.constData()); }
  } removedAtEnd{raw};
  FILE* out = std::fopen(raw.constData(), "wb");
  QVERIFY(out != nullptr);
  std::fputs(kGood, out);
  std::fclose(out);
  const QString shown = QFile::decodeName(raw);
  QVERIFY(shown.contains(QChar(0xFFFD)));
  Drop(&o.window, *Files({shown}));
  o.window.keptBox->setText("2");
  QTest::keyClick(o.window.fileButton, Qt::Key_F5);
  QVERIFY(o.prompts.boxes.empty());
  const QString opened = "open " + shown + " in " + o.Folder();
  QCOMPARE(o.window.log, (QStringList{opened, "keep 2", opened, "restore 2"}));
  QCOMPARE(o.window.pathBox->text(), shown);
}

QTEST_MAIN(DataFileOpenerTest)
#include "datafileopener_test.moc"
