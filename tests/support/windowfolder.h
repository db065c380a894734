// SPDX-License-Identifier: GPL-3.0-or-later
// The folder of a window test: a fresh temporary folder that is the current
// folder while the test runs, with its paths as the windows take them.
// Named as QTemporaryDir names them, path() and filePath().
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include "tests/support/tempfolder.h"

class WindowFolder : public CurrentScratchFolder {
 public:
  WindowFolder() : CurrentScratchFolder("regwindows") {}

  QString path() const { return QFile::decodeName(QByteArray::fromStdString(Folder().string())); }
  QString filePath(const QString& name) const { return QDir(path()).filePath(name); }
  // Writes the bytes exactly as given; returns the file's full path.
  QString Write(const QString& name, const QByteArray& bytes) const {
    ScratchFolder::Write(QFile::encodeName(name).toStdString(), bytes.toStdString());
    return filePath(name);
  }
};
