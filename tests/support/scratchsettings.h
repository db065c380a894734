// SPDX-License-Identifier: GPL-3.0-or-later
// The settings of a test program (the recent files) in a temporary folder,
// starting empty, away from the user's own.
#pragma once

#include <QSettings>
#include <QTemporaryDir>

#include "toolkit/files/recentfiles.h"

struct ScratchSettings {
  ScratchSettings() : previous(qgetenv("XDG_CONFIG_HOME")) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
  }
  ~ScratchSettings() {
    // Written before the folder goes, not into a folder made again.
    RecentFiles::WaitForChanges();
    if (previous.isNull()) {
      qunsetenv("XDG_CONFIG_HOME");
    } else {
      qputenv("XDG_CONFIG_HOME", previous);
    }
  }
  QByteArray previous;
  QTemporaryDir dir;
};
