// SPDX-License-Identifier: GPL-3.0-or-later
#include "folderlock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "runerrors.h"

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(50);

int OpenFolder(const std::string& folder) {
  for (;;) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 || errno != EINTR) return fd;
  }
}

// Try once; true when the lock is held, false when another holds it. A file
// system without locks counts as held: the run goes on unlocked there.
bool TryLock(int fd) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) return false;
    return true;
  }
}

// A descriptor of the same folder that this process was given already
// locked (flock(1) keeps its lock open in the command it starts): locking
// through it succeeds only when it is the holder. -1 when there is none.
int InheritedHolder(int own) {
  struct stat folder;
  if (::fstat(own, &folder) != 0) return -1;
  std::error_code failed;
  for (std::filesystem::directory_iterator it("/proc/self/fd", failed), end; !failed && it != end;
       it.increment(failed)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    const int fd = std::stoi(name);
    struct stat info;
    // One that this process opened itself would have close-on-exec set;
    // only a descriptor passed on at start lacks it.
    const int flags = ::fcntl(fd, F_GETFD);
    if (fd == own || flags < 0 || (flags & FD_CLOEXEC) != 0 || ::fstat(fd, &info) != 0) continue;
    if (info.st_dev != folder.st_dev || info.st_ino != folder.st_ino) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
  }
  return -1;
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
  lock.fd = OpenFolder(folder);
  if (lock.fd < 0) {
    // A missing folder, or one closed to this user: the writes there meet
    // their own errors.
    if (WritableWithoutReading(folder)) throw FileRefusedError(UnreadableFolderMessage(shown));
    return lock;
  }
  const auto start = std::chrono::steady_clock::now();
  bool askedInherited = false;
  while (!TryLock(lock.fd)) {
    if (!askedInherited) {
      askedInherited = true;
      if (const int held = InheritedHolder(lock.fd); held >= 0) {
        ::close(lock.fd);
        return {held, false};
      }
    }
    const double waited =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const bool goOn = waited < timeoutSeconds && (!onWait || onWait(waited));
    if (!goOn) {
      ::close(lock.fd);
      throw FolderBusyError(waited < timeoutSeconds ? FolderWaitCancelledMessage(shown)
                                                    : FolderBusyMessage(shown, timeoutSeconds));
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  return lock;
}
