// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/io/filereplace.h"

#include <dirent.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <vector>

#include "shared/base/runerrors.h"
#include "shared/io/fileopen.h"

namespace {

namespace fs = std::filesystem;

constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kSuffixLength = 12;
constexpr char kMark[] = "~regfit-partial-";

// ".reg1_dat.dat~regfit-partial-" for reg1_dat.dat: hidden, and marked.
std::string ReplacementPrefix(const fs::path& file) {
  return "." + file.filename().string() + kMark;
}

// Letters and digits that another process is unlikely to pick; O_EXCL
// makes a clash harmless.
std::string RandomSuffix() {
  static unsigned counter = 0;
  unsigned long long bits[2] = {0, 0};
  if (::getrandom(bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
    bits[0] = static_cast<unsigned long long>(::getpid()) * 1000003u + ++counter;
    bits[1] = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
  }
  std::string suffix;
  for (size_t i = 0; i < kSuffixLength; ++i) {
    unsigned long long& word = bits[i % 2];
    suffix += kAlphabet[word % 36];
    word /= 36;
  }
  return suffix;
}

std::string NewName(const std::string& name) {
  const fs::path path(name);
  return (path.parent_path() / (ReplacementPrefix(path) + RandomSuffix())).string();
}

bool IsReplacementName(const std::string& name, const std::string& prefix) {
  if (name.size() != prefix.size() + kSuffixLength || !name.starts_with(prefix)) return false;
  return std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(), [](char c) {
    return std::find(std::begin(kAlphabet), std::end(kAlphabet) - 1, c) != std::end(kAlphabet) - 1;
  });
}

// A file that is replaced keeps its permissions (a report made private
// stays private); a new one has those of the umask.
void KeepPermissions(int folder, const std::string& name, int fd) {
  struct stat old;
  if (::fstatat(folder, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode)) {
    ::fchmod(fd, old.st_mode & 0777);
  }
}

// A left file is removed only while this process holds its lock: a writer
// that is still alive holds it, and the file stays.
void RemoveIfUnheld(int folder, const std::string& name) {
  const int fd =
      ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    ::unlinkat(folder, name.c_str(), 0);
  }
  ::close(fd);
}

}  // namespace

void RefuseUnreplaceable(int folder, const std::string& name, const std::string& shown) {
  struct stat info;
  if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || S_ISLNK(info.st_mode)) {
    return;
  }
  RefuseKind(info, shown);
}

int CreateReplacement(int folder, const std::string& name, std::string& newName) {
  for (int attempt = 0;; ++attempt) {
    newName = NewName(name);
    // O_EXCL: never an existing file, nor the target of a link.
    const int fd = ::openat(folder, newName.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      // Held until the descriptor closes; a file system without locks
      // leaves the file unheld, which only a run in the same folder at the
      // same moment could notice, and the folder lock keeps that out.
      ::flock(fd, LOCK_EX | LOCK_NB);
      KeepPermissions(folder, name, fd);
      return fd;
    }
    if (errno == EEXIST && attempt < 100) continue;
    if (errno != EINTR) throw ErrorFromErrno(errno);
  }
}

std::string UnusedReplacementName(int folder, const std::string& name) {
  for (;;) {
    std::string candidate = NewName(name);
    struct stat info;
    if (::fstatat(folder, candidate.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return candidate;
  }
}

void PutReplacementInPlace(int folder, const std::string& newName, const std::string& name) {
  if (::renameat(folder, newName.c_str(), folder, name.c_str()) == 0) return;
  const int err = errno;
  ::unlinkat(folder, newName.c_str(), 0);
  throw ErrorFromErrno(err);
}

void DiscardReplacement(int folder, const std::string& newName) {
  ::unlinkat(folder, newName.c_str(), 0);
}

void SyncFile(int fd) {
  while (::fdatasync(fd) != 0) {
    if (errno != EINTR) throw ErrorFromErrno(errno);
  }
}

void SyncFolder(int folder) {
  while (::fsync(folder) != 0) {
    // Some file systems cannot sync a folder at all; their names are as
    // safe as they can make them.
    if (errno == EINVAL || errno == EROFS || errno == EBADF) return;
    if (errno != EINTR) throw ErrorFromErrno(errno);
  }
}

void RemoveLeftReplacements(int folder, const std::string& name) {
  const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listed < 0) return;
  DIR* entries = ::fdopendir(listed);
  if (entries == nullptr) {
    ::close(listed);
    return;
  }
  const std::string prefix = ReplacementPrefix(fs::path(name));
  std::vector<std::string> left;
  while (const dirent* entry = ::readdir(entries)) {
    if (IsReplacementName(entry->d_name, prefix)) left.emplace_back(entry->d_name);
  }
  ::closedir(entries);
  for (const std::string& file : left) RemoveIfUnheld(folder, file);
}
