// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/window/qttranslation.h"

#include <QCoreApplication>
#include <QTranslator>

bool InstallRomanianQtTexts() {
  // Compiled from translations/qt_ro.ts at build time, kept in the program.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QStringLiteral(":/translations/qt_ro.qm"))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}
