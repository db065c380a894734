// SPDX-License-Identifier: GPL-3.0-or-later
#include "reportrun.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "fileopen.h"
#include "filereplace.h"
#include "folderlock.h"
#include "replacementgroup.h"
#include "runerrors.h"

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A data file that is one of the report files would be replaced by the
// report and lost. A link under a report name is replaced, not followed, so
// what counts is the name itself (lstat), against the data file it names.
void RefuseDataFileAmongReports(const std::string& dataFile,
                                const std::vector<std::string>& reportFiles) {
  struct stat data;
  if (dataFile.empty() || ::stat(dataFile.c_str(), &data) != 0) return;
  for (const std::string& name : reportFiles) {
    struct stat report;
    if (::lstat(name.c_str(), &report) == 0 && SameFile(data, report)) {
      throw FileRefusedError(DataFileIsReportMessage(name));
    }
  }
}

std::string FolderOf(const std::string& file) {
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  return folder.empty() ? "." : folder.string();
}

// The folder as the messages name it: in full, as "." says little.
std::string FolderShown(const std::string& folder) {
  std::error_code failed;
  const std::filesystem::path full = std::filesystem::absolute(folder, failed);
  if (failed) return folder;
  std::string shown = full.lexically_normal().string();
  if (shown.size() > 1 && shown.back() == '/') shown.pop_back();
  return shown;
}

}  // namespace

ReportRun::ReportRun(const std::string& dataFile, const std::vector<std::string>& reportFiles,
                     const LockWaiting& waiting) {
  if (!reportFiles.empty()) {
    const std::string folder = FolderOf(reportFiles.front());
    const std::string shown = FolderShown(folder);
    const FolderLock lock = LockFolder(folder, shown, waiting.timeoutSeconds, [&](double waited) {
      return !waiting.onWait || waiting.onWait(shown, waited);
    });
    lockFd_ = lock.fd;
    ownsLock_ = lock.owned;
  }
  try {
    // Under the lock no other run is writing: new files found now were
    // left by runs that were killed.
    if (lockFd_ >= 0) {
      for (const std::string& name : reportFiles) RemoveLeftReplacements(name);
    }
    for (const std::string& name : reportFiles) RefuseUnreplaceable(name);
    RefuseDataFileAmongReports(dataFile, reportFiles);
  } catch (...) {
    Finish();
    throw;
  }
  group_ = std::make_unique<ReplacementGroup>(reportFiles);
}

ReportRun::~ReportRun() {
  Finish();
}

void ReportRun::Finish() {
  group_.reset();  // what the run completed takes its names, under the lock
  // A lock inherited from the starting process stays that process's.
  if (lockFd_ >= 0 && ownsLock_) ::close(lockFd_);
  lockFd_ = -1;
}
