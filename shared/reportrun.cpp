#include "reportrun.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "fileopen.h"
#include "filereplace.h"
#include "runerrors.h"

namespace {

// The folder itself is what a run locks, so nothing is added to it and no
// name in it can be planted to turn the lock elsewhere. -1 when it cannot be
// opened (it is missing, or may not be read): the run goes on unlocked, and
// its writes there meet their own errors.
int OpenFolderForLock(const std::string& folder) {
  for (;;) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 || errno != EINTR) return fd;
  }
}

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

}  // namespace

ReportRun::ReportRun(const std::string& dataFile, const std::vector<std::string>& reportFiles) {
  if (!reportFiles.empty()) {
    const std::filesystem::path folder = std::filesystem::path(reportFiles.front()).parent_path();
    lockFd_ = OpenFolderForLock(folder.empty() ? "." : folder.string());
  }
  while (lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    Finish();  // a file system without locks: the run goes on unlocked
  }
  // Under the lock no other run is writing: new files found now were left
  // by runs that were killed.
  if (lockFd_ >= 0) {
    for (const std::string& name : reportFiles) RemoveLeftReplacements(name);
  }
  try {
    for (const std::string& name : reportFiles) RefuseUnreplaceable(name);
    RefuseDataFileAmongReports(dataFile, reportFiles);
  } catch (...) {
    Finish();
    throw;
  }
}

ReportRun::~ReportRun() {
  Finish();
}

void ReportRun::Finish() {
  if (lockFd_ >= 0) ::close(lockFd_);
  lockFd_ = -1;
}
