// SPDX-License-Identifier: GPL-3.0-or-later
// The start of a window program, with the program's own library: the
// application is named as its desktop entry, and every window carries the
// icon that the entry names, drawn from the program's resource.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QWidget>
#include <cstdio>

#include "toolkit/window/windowprogram.h"
#include "windowtexts/windowtexts.h"

namespace {

QImage Drawn(const QIcon& icon) {
  return icon.pixmap(48, 48).toImage();
}

}  // namespace

int main(int argc, char* argv[]) {
  const WindowProgram program{REG_PROGRAM, "summary", "console", kConsoleTexts,
                              kUnusableSettingsWarning};
  return RunWindowProgram(argc, argv, program, [](const CommandLine& command) {
    int failures = 0;
    auto check = [&failures](bool ok, const char* what) {
      if (ok) return;
      std::fprintf(stderr, "FAIL: %s\n", what);
      ++failures;
    };
    check(command.file.isEmpty(), "no file on the command line");
    check(QGuiApplication::desktopFileName() == REG_PROGRAM, "desktop file name");
    const QImage expected = Drawn(QIcon(REG_DESKTOP_ICON));
    check(!expected.isNull(), "the desktop entry's icon is drawn (Qt's SVG icon engine)");
    check(Drawn(QApplication::windowIcon()) == expected, "application icon");
    QWidget window;
    check(Drawn(window.windowIcon()) == expected, "a window's icon");
    return failures == 0 ? 0 : 1;
  });
}
