// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/io/folderlock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <sstream>
#include <thread>

#include "shared/base/runerrors.h"
#include "shared/io/fileopen.h"

namespace {

// Tried often, so that runs in turn follow each other closely; the waiting
// is reported about every 50 ms.
constexpr auto kPollInterval = std::chrono::milliseconds(5);
constexpr double kReportInterval = 0.05;
constexpr char kLockName[] = ".regfit.lock";

int OpenFolder(const std::string& folder) {
  for (;;) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 || errno != EINTR) return fd;
  }
}

// The lock file, opened for writing (an exclusive lock needs it); made
// writable for every user who may write the folder, as runs of other users
// lock it too. -1 when the folder takes no file.
int OpenLockFile(int folder, const std::string& shown) {
  constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd;
  // Another run may make the file just before this one does, and remove it
  // as it unlocks just before this one opens it: then the name is tried
  // again. Giving up there would run without the lock, beside that run's
  // successor.
  for (;;) {
    fd = ::openat(folder, kLockName, kFlags);
    if (fd >= 0 || errno != ENOENT) break;
    fd = ::openat(folder, kLockName, kFlags | O_CREAT | O_EXCL, 0666);
    if (fd >= 0) ::fchmod(fd, 0666);
    if (fd >= 0 || errno != EEXIST) break;
  }
  if (fd < 0) return -1;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw FileRefusedError(NotRegularFileMessage(shown + "/" + kLockName));
  }
  return fd;
}

enum class Try { Held, Busy, NoLocks };

Try TryLock(int fd) {
  struct flock whole = {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  for (;;) {
    if (::fcntl(fd, F_OFD_SETLK, &whole) == 0) return Try::Held;
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EACCES) return Try::Busy;
    return Try::NoLocks;
  }
}

// The locked file is still the one under the name: a holder that unlocked
// removed it, and the next run locks the file that took its place.
bool StillNamed(int folder, int fd) {
  struct stat named;
  struct stat held;
  return ::fstatat(folder, kLockName, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         ::fstat(fd, &held) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

// Neither missing nor closed to this user: it could be written, so it
// matters that it cannot be locked.
bool WritableWithoutReading(const std::string& folder) {
  return errno == EACCES && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string SecondsText(double seconds) {
  std::ostringstream text;
  text << seconds;
  return text.str();
}

}  // namespace

std::string FolderBusyMessage(const std::string& folder, double timeoutSeconds) {
  if (timeoutSeconds <= 0) {
    return "Alta rulare foloseste acum folderul \"" + folder +
           "\", iar rularea nu avea voie sa astepte. Fisierele de rezultate au ramas "
           "neschimbate.";
  }
  return "Alta rulare foloseste folderul \"" + folder + "\" de peste " +
         SecondsText(timeoutSeconds) +
         " s. Rularea a fost oprita, fisierele de rezultate au ramas neschimbate.";
}

std::string FolderWaitCancelledMessage(const std::string& folder) {
  return "Rularea a fost anulata in timp ce astepta alta rulare din folderul \"" + folder +
         "\". Fisierele de rezultate au ramas neschimbate.";
}

std::string UnreadableFolderMessage(const std::string& folder) {
  return "Folderul \"" + folder +
         "\" poate fi scris, dar nu si citit, asa ca rularile din el nu pot fi ferite una de "
         "alta. Dati folderului drept de citire sau scrieti rezultatele in alt folder.";
}

FolderLock LockFolder(const std::string& folder, const std::string& shown, double timeoutSeconds,
                      const std::function<bool(double waited)>& onWait) {
  FolderLock lock;
  lock.folder = OpenFolder(folder);
  if (lock.folder < 0) {
    if (WritableWithoutReading(folder)) throw FileRefusedError(UnreadableFolderMessage(shown));
    return lock;
  }
  const auto start = std::chrono::steady_clock::now();
  double reported = -kReportInterval;
  try {
    for (;;) {
      lock.file = OpenLockFile(lock.folder, shown);
      if (lock.file < 0) return lock;
      const Try tried = TryLock(lock.file);
      if (tried == Try::NoLocks) return lock;
      if (tried == Try::Held && StillNamed(lock.folder, lock.file)) return lock;
      ::close(lock.file);
      lock.file = -1;
      if (tried == Try::Held) continue;  // unlocked and removed meanwhile: the new one
      const double waited =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (waited >= timeoutSeconds) throw FolderBusyError(FolderBusyMessage(shown, timeoutSeconds));
      if (onWait && waited >= reported + kReportInterval) {
        reported = waited;
        if (!onWait(waited)) throw FolderBusyError(FolderWaitCancelledMessage(shown));
      }
      std::this_thread::sleep_for(kPollInterval);
    }
  } catch (...) {
    UnlockFolder(lock);
    throw;
  }
}

void UnlockFolder(FolderLock& lock) {
  if (lock.file >= 0) {
    // Removed while still held, so that no run locks a file that has left
    // the folder.
    if (StillNamed(lock.folder, lock.file)) ::unlinkat(lock.folder, kLockName, 0);
    ::close(lock.file);
  }
  if (lock.folder >= 0) ::close(lock.folder);
  lock = FolderLock{};
}
