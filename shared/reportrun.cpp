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

constexpr const char* kLockName = ".regfit.lock";

// The lock file of a folder, created when missing. It is never reached
// through a link, so nothing is created outside the folder; where another
// user has put a link under its name, the folder itself is locked instead.
// -1 when neither can be had (the folder is missing, or may not be written
// and holds no lock file yet): the run goes on unlocked, and its writes
// there meet their own errors.
int OpenLockFile(const std::string& folder) {
  const std::string name = (std::filesystem::path(folder) / kLockName).string();
  for (;;) {
    // Read access is enough for the lock, so a lock file of another user
    // serves as well.
    int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) return fd;
    if (errno == ENOENT) {
      fd = ::open(name.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
      if (fd >= 0) {
        ::fchmod(fd, 0644);  // readable by everyone whatever the umask
        return fd;
      }
    }
    if (errno == EINTR || errno == EEXIST) continue;  // EEXIST: another run created it first
    if (errno != ELOOP) return -1;
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
    lockFd_ = OpenLockFile(folder.empty() ? "." : folder.string());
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
