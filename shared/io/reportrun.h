// SPDX-License-Identifier: GPL-3.0-or-later
// What a run that writes report files holds from before its first file is
// written until its last one has been read back: the lock of the folder of
// the files (FolderLock), so that two runs into one folder (two windows, a
// window and regfit) never mix their files, and each reads back its own.
// Its report files take their names together (ReplacementGroup), when the
// run says that it succeeded, and only then.
//
// A run that finds the folder locked waits for it, visibly and for a
// bounded time: the waiting is reported to the caller, which can give up,
// and after the time limit the run ends with FolderBusyError.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shared/io/folderlock.h"

class ReplacementGroup;

struct LockWaiting {
  double timeoutSeconds = 30;
  // Called about every 50 ms while another run holds the folder, with the
  // folder and the seconds waited so far; false gives up the run
  // (FolderBusyError).
  std::function<bool(const std::string& folder, double waited)> onWait;
  // A line for the user about the folder: the earlier reports put back
  // after a run that was killed while it replaced them.
  std::function<void(const std::string& line)> onNotice;
};

class ReportRun {
 public:
  // Locks the folder of the report files, puts back the earlier reports of
  // a run killed while it replaced them (saying so through onNotice),
  // removes what killed runs left of their new files, then refuses a report
  // name that stands for a folder or a special file, and a data file that
  // is one of the report files (FileRefusedError). Nothing is written by
  // then. A folder that may be written but not read cannot be locked and
  // is refused.
  ReportRun(const std::string& dataFile, const std::vector<std::string>& reportFiles,
            const LockWaiting& waiting = {});
  ~ReportRun();
  ReportRun(const ReportRun&) = delete;
  ReportRun& operator=(const ReportRun&) = delete;

  // The run succeeded: its report files take their names, all of them or,
  // raising the system's error, none.
  void Commit();
  // One of the report files, open for reading back, through the folder
  // locked: a folder swapped for another or for a link since the lock is
  // not the one read.
  int OpenReport(const std::string& reportFile) const;
  // The whole of one of them, read back the same way.
  std::string ReadReport(const std::string& reportFile) const;
  // Unlocks the folder once the files have been read back; new files not
  // committed are removed.
  void Finish();

 private:
  FolderLock lock_;
  std::unique_ptr<ReplacementGroup> group_;
};
