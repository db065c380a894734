// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the window programs: one optional FILE, --help and
// --version; anything else is a usage error.
#include "toolkit/files/commandline.h"

#include <QDir>
#include <QtTest>

#include "shared/base/version.h"
#include "windowtexts/windowtexts.h"

namespace {

const WindowProgram kProgram{"polyreg", "Fits a polynomial.", "Without a display: regfit.",
                             kConsoleTexts, kUnusableSettingsWarning};

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT
 private slots:
  void reading_data();
  void reading();
  void helpNamesTheProgramAndItsOptions();
  void relativeFileIsTakenFromTheStartFolder();
};

void CommandLineTest::reading_data() {
  using Action = CommandLine::Action;
  QTest::addColumn<QStringList>("arguments");  // after the program's name
  QTest::addColumn<Action>("action");
  QTest::addColumn<QString>("text");  // the start of the text
  QTest::addColumn<QString>("file");
  const QString version = QStringLiteral("polyreg %1\n").arg(kProgramVersion);
  QTest::newRow("nothing") << QStringList{} << Action::Start << ""
                           << "";
  QTest::newRow("a file") << QStringList{"/data/puncte.txt"} << Action::Start << ""
                          << "/data/puncte.txt";
  QTest::newRow("a file with blanks") << QStringList{"/data/my points.txt"} << Action::Start << ""
                                      << "/data/my points.txt";
  QTest::newRow("--help") << QStringList{"--help"} << Action::Print << "usage: polyreg [FILE]\n"
                          << "";
  QTest::newRow("-h") << QStringList{"-h"} << Action::Print << "usage: polyreg [FILE]\n"
                      << "";
  QTest::newRow("--help after a file")
      << QStringList{"/data/a.txt", "--help"} << Action::Print << "usage: polyreg [FILE]\n"
      << "";
  QTest::newRow("--version") << QStringList{"--version"} << Action::Print << version << "";
  QTest::newRow("-v") << QStringList{"-v"} << Action::Print << version << "";
  QTest::newRow("unknown option") << QStringList{"--degree", "3"} << Action::UsageError
                                  << "Unknown option 'degree'."
                                  << "";
  QTest::newRow("unknown short option")
      << QStringList{"-x"} << Action::UsageError << "Unknown option 'x'."
      << "";
  QTest::newRow("a Qt option") << QStringList{"-platform", "xcb"} << Action::UsageError
                               << "Unknown option 'platform'."
                               << "";
  QTest::newRow("unknown option beside --help")
      << QStringList{"--help", "--bogus"} << Action::UsageError << "Unknown option 'bogus'."
      << "";
  QTest::newRow("two files") << QStringList{"/a.txt", "/b.txt"} << Action::UsageError
                             << "only one FILE can be opened"
                             << "";
  QTest::newRow("a file named like an option, after --")
      << QStringList{"--", "/data/-v"} << Action::Start << ""
      << "/data/-v";
}

void CommandLineTest::reading() {
  QFETCH(QStringList, arguments);
  QFETCH(CommandLine::Action, action);
  QFETCH(QString, text);
  QFETCH(QString, file);
  const CommandLine command = ReadCommandLine(QStringList{"polyreg"} + arguments, kProgram);
  QCOMPARE(command.action, action);
  if (text.isEmpty()) {
    QVERIFY2(command.text.isEmpty(), qPrintable(command.text));
  } else {
    QVERIFY2(command.text.startsWith(text), qPrintable(command.text));
  }
  if (action == CommandLine::Action::Print && text.endsWith('\n')) {
    QVERIFY(command.text.endsWith('\n'));
  }
  QCOMPARE(command.file, file);
}

void CommandLineTest::helpNamesTheProgramAndItsOptions() {
  const QString help = ReadCommandLine({"polyreg", "--help"}, kProgram).text;
  for (const char* part : {"Fits a polynomial.", "--version", "--help", "FILE",
                           "Without a display: regfit.", "2 usage error"}) {
    QVERIFY2(help.contains(part), part);
  }
}

void CommandLineTest::relativeFileIsTakenFromTheStartFolder() {
  const QString start = QDir::currentPath();
  QDir::setCurrent(QDir::tempPath());
  const CommandLine command = ReadCommandLine({"multireg", "sub/tabel.txt"}, kProgram);
  QDir::setCurrent(start);
  QCOMPARE(command.file, QDir(QDir::tempPath()).filePath("sub/tabel.txt"));
}

QTEST_MAIN(CommandLineTest)
#include "commandline_test.moc"
