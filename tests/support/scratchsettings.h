// The settings of a test program (the recent files) in a temporary folder,
// starting empty, away from the user's own.
#pragma once

#include <QSettings>
#include <QTemporaryDir>

struct ScratchSettings {
  ScratchSettings() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
  }
  QTemporaryDir dir;
};
