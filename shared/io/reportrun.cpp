// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/io/reportrun.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "shared/base/runerrors.h"
#include "shared/io/fileopen.h"
#include "shared/io/filereplace.h"
#include "shared/io/folderlock.h"
#include "shared/io/replacementgroup.h"
#include "shared/io/replacementrecord.h"

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::string NameIn(int folder, const std::string& file) {
  return folder < 0 ? file : std::filesystem::path(file).filename().string();
}

// A data file that is one of the report files would be replaced by the
// report and lost. A link under a report name is replaced, not followed, so
// what counts is the name itself, against the data file it names.
void RefuseDataFileAmongReports(int folder, const std::string& dataFile,
                                const std::vector<std::string>& reportFiles) {
  struct stat data;
  if (dataFile.empty() || ::stat(dataFile.c_str(), &data) != 0) return;
  for (const std::string& name : reportFiles) {
    struct stat report;
    if (::fstatat(folder < 0 ? AT_FDCWD : folder, NameIn(folder, name).c_str(), &report,
                  AT_SYMLINK_NOFOLLOW) == 0 &&
        SameFile(data, report)) {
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
    lock_ = LockFolder(folder, shown, waiting.timeoutSeconds, [&](double waited) {
      return !waiting.onWait || waiting.onWait(shown, waited);
    });
  }
  const int folder = lock_.folder;
  try {
    // Under the lock no other run is writing: a record and new files found
    // now were left by runs that were killed.
    if (lock_.file >= 0) {
      const std::optional<std::string> repaired = RepairInterruptedReplacement(folder);
      if (repaired && waiting.onNotice) waiting.onNotice(*repaired);
      for (const std::string& name : reportFiles)
        RemoveLeftReplacements(folder, NameIn(folder, name));
    }
    for (const std::string& name : reportFiles) {
      RefuseUnreplaceable(folder < 0 ? AT_FDCWD : folder, NameIn(folder, name), name);
    }
    RefuseDataFileAmongReports(folder, dataFile, reportFiles);
  } catch (...) {
    Finish();
    throw;
  }
  group_ = std::make_unique<ReplacementGroup>(folder < 0 ? AT_FDCWD : folder, reportFiles);
}

ReportRun::~ReportRun() {
  Finish();
}

void ReportRun::Commit() {
  if (group_) group_->Commit();
}

int ReportRun::OpenReport(const std::string& reportFile) const {
  return OpenFileForReadingIn(lock_.folder < 0 ? AT_FDCWD : lock_.folder, reportFile);
}

std::string ReportRun::ReadReport(const std::string& reportFile) const {
  return ReadWholeFile(OpenReport(reportFile));
}

void ReportRun::Finish() {
  group_.reset();  // what was not committed goes, under the lock
  UnlockFolder(lock_);
}
