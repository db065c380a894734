// What a run that writes report files holds from before its first file is
// written until its last one has been read back: an exclusive lock on the
// folder of the files, so that two runs into one folder (two windows, a
// window and regfit) never mix their files, and each reads back its own.
// Runs that find the folder locked wait for it.
#pragma once

#include <string>
#include <vector>

class ReportRun {
 public:
  // Locks the folder of the report files, removes what killed runs left
  // of their new files, then refuses a report name that stands for a
  // folder or a special file, and a data file that is one of the report
  // files (FileRefusedError). Nothing is written by then.
  ReportRun(const std::string& dataFile, const std::vector<std::string>& reportFiles);
  ~ReportRun();
  ReportRun(const ReportRun&) = delete;
  ReportRun& operator=(const ReportRun&) = delete;

  // Unlocks the folder once the files have been read back.
  void Finish();

 private:
  int lockFd_ = -1;
};
