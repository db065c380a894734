// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/window/windowprogram.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QImageReader>
#include <QThreadPool>
#include <clocale>
#include <cstdio>

#include "shared/io/fileopen.h"
#include "toolkit/files/recentfiles.h"
#include "toolkit/window/displaycheck.h"
#include "toolkit/window/qttranslation.h"

namespace {

// Made ready on a thread of their own while the windows are built: the
// font database (fontconfig reads its configuration and the entry of
// every font) and the image format plugins, which the style loads for its
// first picture of a group box. The window's thread finds them ready, or
// waits only for what is left.
void PrepareInBackground(QThreadPool& thread) {
  thread.start([] {
    QFontDatabase::families();
    QImageReader::supportedImageFormats();
  });
}

}  // namespace

int RunWindowProgram(int argc, char** argv, const WindowProgram& program,
                     const std::function<int(const CommandLine&)>& showWindows) {
  const CommandLine command = ReadCommandLine(ArgumentsOf(argc, argv), program);
  if (std::optional<int> status = AnswerCommandLine(command, program)) return *status;
  if (!CanOpenWindows()) {
    const QString text =
        QString::fromUtf8(program.texts.noDisplay).arg(program.name, program.console);
    std::fputs(text.toLocal8Bit().constData(), stderr);
    return 1;
  }
  IgnoreFileSizeSignal();  // a report past the file-size limit is a write error
  QApplication app(argc, argv);
  // Qt takes the C locale from the environment; the core's number texts
  // must not depend on it.
  std::setlocale(LC_NUMERIC, "C");
  // Started only now: setlocale while another thread reads the locale
  // (fontconfig parses numbers in its configuration) is a data race. Ends
  // before the application does, when what it prepares is ready.
  QThreadPool preparing;
  PrepareInBackground(preparing);
  QApplication::setApplicationName(program.name);
  RecentFiles::WarnOfUnusableFileWith(program.unusableSettings);
  // Named as its desktop entry, so that a task bar puts the window under the
  // entry's name and icon; the icon itself is the program's resource, also
  // where no icon theme holds it (a program started from its build folder).
  QGuiApplication::setDesktopFileName(program.name);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(program.name)));
  InstallRomanianQtTexts();
  return showWindows(command);
}
