// SPDX-License-Identifier: GPL-3.0-or-later
// The recent files list kept between runs, and its menu beside a file
// button with the reload shortcuts.
#include "toolkit/files/recentfiles.h"

#include <sys/stat.h>

#include <QDir>
#include <QLockFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "tests/support/activewindow.h"
#include "tests/support/scratchsettings.h"
#include "toolkit/window/recentfilesbutton.h"
#include "windowtexts/windowtexts.h"

// Runs the recent files list through its static calls, then through the menu of a
// RecentFilesButton built anew in each menu test. The list is shared state that outlives a test,
// so init empties it before each one and the tests may run in any order. Two tests also reach past
// the list to its settings file in the scratch folder, one holding its lock and the other putting
// a pipe in its place.
class RecentFilesTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { RecentFiles::Clear(); }
  void newestFirstAtMostEight();
  void aFileListedAgainMovesToTheFront();
  void relativeNamesAreKeptAsFullPaths();
  void removedAndClearedFilesAreGone();
  void aChangeDoesNotWaitForTheSettingsFile();
  void theMenuListsTheFilesAndOpensTheChosenOne();
  void theMenuOfAnEmptyListSaysSo();
  void rightClickOnTheFileButtonOpensTheMenu();
  void ctrlRAndF5AskForTheReload();
  void aSettingsFileThatIsNoRegularFileIsIgnoredWithAWarning();

 private:
  // One scratch folder serves the whole run; its dir is where the tests find the settings file by
  // name.
  ScratchSettings settings_;
};

void RecentFilesTest::newestFirstAtMostEight() {
  // Ten files go in and eight stay: f1 and f2 drop off the old end, so the expected list counts
  // down from f10 to f3.
  for (int i = 1; i <= 10; ++i) RecentFiles::Add(QStringLiteral("/data/f%1.txt").arg(i));
  QStringList expected;
  for (int i = 10; i >= 3; --i) expected << QStringLiteral("/data/f%1.txt").arg(i);
  QCOMPARE(RecentFiles::Files(), expected);
}

void RecentFilesTest::aFileListedAgainMovesToTheFront() {
  // After the first three the list is c, b, a; adding a again moves it, giving a, c, b with no
  // second entry.
  for (const char* path : {"/a.txt", "/b.txt", "/c.txt", "/a.txt"}) RecentFiles::Add(path);
  QCOMPARE(RecentFiles::Files(), (QStringList{"/a.txt", "/c.txt", "/b.txt"}));
}

void RecentFilesTest::relativeNamesAreKeptAsFullPaths() {
  // The test creates neither sub nor points.txt, so the ".." has to be resolved on the path's text
  // alone.
  RecentFiles::Add("sub/../points.txt");
  QCOMPARE(RecentFiles::Files(), QStringList{QDir::current().absoluteFilePath("points.txt")});
}

void RecentFilesTest::removedAndClearedFilesAreGone() {
  for (const char* path : {"/a.txt", "/b.txt", "/c.txt"}) RecentFiles::Add(path);
  RecentFiles::Remove("/b.txt");
  QCOMPARE(RecentFiles::Files(), (QStringList{"/c.txt", "/a.txt"}));
  RecentFiles::Clear();
  QVERIFY(RecentFiles::Files().isEmpty());
}

// Writing the settings waits for their lock and for the disk: the window
// goes on while another program holds the lock, and sees its own change
// once the lock is free.
void RecentFilesTest::aChangeDoesNotWaitForTheSettingsFile() {
  RecentFiles::Add("/a.txt");
  const QString file = settings_.dir.filePath(QCoreApplication::applicationName() + ".conf");
  // Held by pointer so that the lock can be released midway through the test.
  auto lock = std::make_unique<QLockFile>(file + ".lock");
  QVERIFY(lock->tryLock());
  RecentFiles::Add("/b.txt");
  // Read straight from disk, since Files() would not tell a change still waiting from one already
  // written.
  QFile written(file);
  QVERIFY(written.open(QIODevice::ReadOnly));
  QVERIFY(!written.readAll().contains("b.txt"));
  // Destroying the QLockFile unlocks it; the list must then hold both files, the delayed one in
  // front.
  lock.reset();
  QCOMPARE(RecentFiles::Files(), (QStringList{"/b.txt", "/a.txt"}));
}

void RecentFilesTest::theMenuListsTheFilesAndOpensTheChosenOne() {
  RecentFiles::Add("/data/R&D/old.txt");
  RecentFiles::Add("/data/new.txt");
  QWidget window;
  QPushButton fileButton(&window);
  RecentFilesButton recent(window, fileButton, kRecentFilesTexts, &window);
  QSignalSpy chosen(&recent, &RecentFilesButton::FileChosen);
  // Stands in for opening the menu: the entries are filled in on this signal, and no popup is
  // needed to read them.
  emit recent.Menu()->aboutToShow();
  QStringList texts;
  for (QAction* action : recent.Menu()->actions()) texts << action->text();
  // Qt takes a single & in a label as the mark of a shortcut letter, so the one in R&D is doubled.
  QCOMPARE(texts, (QStringList{"&1  /data/new.txt", "&2  /data/R&&D/old.txt", "",
                               "&Reincarcare fisier curent", "&Golire lista"}));
  // Index 1 is the older file; the signal must carry its real path with one &, not the label.
  recent.Menu()->actions()[1]->trigger();
  QCOMPARE(chosen.size(), 1);
  QCOMPARE(chosen[0][0].toString(), QString("/data/R&D/old.txt"));

  recent.Menu()->actions().back()->trigger();
  QVERIFY(RecentFiles::Files().isEmpty());
}

void RecentFilesTest::theMenuOfAnEmptyListSaysSo() {
  QWidget window;
  QPushButton fileButton(&window);
  RecentFilesButton recent(window, fileButton, kRecentFilesTexts, &window);
  emit recent.Menu()->aboutToShow();
  const QList<QAction*> actions = recent.Menu()->actions();
  QCOMPARE(actions[0]->text(), QString("(niciun fisier recent)"));
  QVERIFY(!actions[0]->isEnabled());
  QVERIFY(!actions.back()->isEnabled());  // nothing to clear
  // Reloading concerns the current file, so an empty list leaves it enabled.
  QVERIFY(recent.ReloadAction()->isEnabled());
}

void RecentFilesTest::rightClickOnTheFileButtonOpensTheMenu() {
  RecentFiles::Add("/data/points.txt");
  QWidget window;
  QPushButton fileButton("Selectie", &window);
  RecentFilesButton recent(window, fileButton, kRecentFilesTexts, &window);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  emit fileButton.customContextMenuRequested(QPoint(2, 2));
  // Polled, as the popup need not be visible at once; aboutToShow is not emitted by hand here, so
  // opening alone must fill the entries.
  QTRY_VERIFY(recent.Menu()->isVisible());
  QCOMPARE(recent.Menu()->actions()[0]->text(), QString("&1  /data/points.txt"));
  recent.Menu()->close();
}

void RecentFilesTest::ctrlRAndF5AskForTheReload() {
  QWidget window;
  QPushButton fileButton(&window);
  RecentFilesButton recent(window, fileButton, kRecentFilesTexts, &window);
  QSignalSpy reloads(&recent, &RecentFilesButton::ReloadAsked);
  window.show();
  // Shortcuts are delivered only in the active window, so it is activated and waited for before
  // any key is sent.
  MakeActiveWindow(&window);
  QVERIFY(QTest::qWaitForWindowActive(&window));
  fileButton.setFocus();
  QTest::keyClick(&fileButton, Qt::Key_R, Qt::ControlModifier);
  QTest::keyClick(&fileButton, Qt::Key_F5);
  QCOMPARE(reloads.size(), 2);
}

// A pipe under the settings file's name would hold the window until someone
// wrote to it: the list is neither read from it nor written to it, and the
// pipe stays as it was.
void RecentFilesTest::aSettingsFileThatIsNoRegularFileIsIgnoredWithAWarning() {
  RecentFiles::WarnOfUnusableFileWith(kUnusableSettingsWarning);
  // Puts a regular settings file in place, which the removal below needs in order to succeed.
  RecentFiles::Add("/a.txt");
  QCOMPARE(RecentFiles::Files(), QStringList{"/a.txt"});
  const QString file = settings_.dir.filePath(QCoreApplication::applicationName() + ".conf");
  QVERIFY(QFile::remove(file));
  QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
  // Must be set before the call that warns; Qt Test fails the test if the message never comes.
  QTest::ignoreMessage(QtWarningMsg,
                       QRegularExpression("fisierul de setari .* nu este un fisier obisnuit"));
  QVERIFY(RecentFiles::Files().isEmpty());
  RecentFiles::Add("/b.txt");
  RecentFiles::Clear();
  QVERIFY(RecentFiles::Files().isEmpty());
  struct stat info;
  // stat looks at the pipe without opening it, so this check cannot block.
  QCOMPARE(::stat(QFile::encodeName(file).constData(), &info), 0);
  QVERIFY(S_ISFIFO(info.st_mode));
  QVERIFY(QFile::remove(file));
  // With the pipe gone the list works again and holds only c: a went with the removed file, and b
  // was never kept.
  RecentFiles::Add("/c.txt");
  QCOMPARE(RecentFiles::Files(), QStringList{"/c.txt"});
}

QTEST_MAIN(RecentFilesTest)
#include "recentfiles_test.moc"
