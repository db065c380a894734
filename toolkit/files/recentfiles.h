// SPDX-License-Identifier: GPL-3.0-or-later
// The data files a program loaded last, newest first, kept between runs
// with QSettings in the file ~/.config/PROGRAM.conf, PROGRAM being the
// application's name. Read afresh each time, so that two windows of the
// program share one list. The changes are written in the background, in the
// order they were asked for; a read sees every change this program asked
// for before it. A settings file that is not a regular file (a pipe, a
// device, a folder) is ignored, with the program's warning on stderr.
#pragma once

#include <QString>
#include <QStringList>

class RecentFiles {
 public:
  static constexpr int kMaxFiles = 8;

  static QStringList Files();
  // To the front of the list, as a full path; a path already listed moves
  // there, the oldest beyond kMaxFiles is dropped.
  static void Add(const QString& path);
  static void Remove(const QString& path);
  static void Clear();
  // The folder a report was last saved in, kept in the same file; empty
  // before the first.
  static QString ReportFolder();
  static void KeepReportFolder(const QString& folder);
  // Until every change asked for so far is written; the program's end
  // waits for them too.
  static void WaitForChanges();
  // The warning, once, of a settings file that is not a regular file; %1:
  // the program, %2: the file. Set at the start, before any change; without
  // it, none.
  static void WarnOfUnusableFileWith(const char* warning);
};
