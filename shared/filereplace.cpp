// SPDX-License-Identifier: GPL-3.0-or-later
#include "filereplace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "fileopen.h"
#include "runerrors.h"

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

bool IsReplacementName(const std::string& name, const std::string& prefix) {
  if (name.size() != prefix.size() + kSuffixLength || !name.starts_with(prefix)) return false;
  return std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(), [](char c) {
    return std::find(std::begin(kAlphabet), std::end(kAlphabet) - 1, c) != std::end(kAlphabet) - 1;
  });
}

// A file that is replaced keeps its permissions (a report made private
// stays private); a new one has those of the umask.
void KeepPermissions(const std::string& fileName, int fd) {
  struct stat old;
  if (::lstat(fileName.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    ::fchmod(fd, old.st_mode & 0777);
  }
}

// A left file is removed only while this process holds its lock: a writer
// that is still alive holds it, and the file stays.
void RemoveIfUnheld(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    ::unlink(file.c_str());
  }
  ::close(fd);
}

}  // namespace

void RefuseUnreplaceable(const std::string& fileName) {
  struct stat info;
  if (::lstat(fileName.c_str(), &info) != 0 || S_ISLNK(info.st_mode)) return;
  RefuseKind(info, fileName);
}

int CreateReplacement(const std::string& fileName, std::string& newName) {
  const fs::path path(fileName);
  const std::string prefix = ReplacementPrefix(path);
  for (int attempt = 0;; ++attempt) {
    newName = (path.parent_path() / (prefix + RandomSuffix())).string();
    // O_EXCL: never an existing file, nor the target of a link.
    const int fd =
        ::open(newName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      // Held until the descriptor closes; a file system without locks
      // leaves the file unheld, which only a run in the same folder at the
      // same moment could notice, and the folder lock keeps that out.
      ::flock(fd, LOCK_EX | LOCK_NB);
      KeepPermissions(fileName, fd);
      return fd;
    }
    if (errno == EEXIST && attempt < 100) continue;
    if (errno != EINTR) throw ErrorFromErrno(errno);
  }
}

void PutReplacementInPlace(const std::string& newName, const std::string& fileName) {
  if (::rename(newName.c_str(), fileName.c_str()) == 0) return;
  const int err = errno;
  ::unlink(newName.c_str());
  throw ErrorFromErrno(err);
}

void DiscardReplacement(const std::string& newName) {
  ::unlink(newName.c_str());
}

void RemoveLeftReplacements(const std::string& fileName) {
  const fs::path path(fileName);
  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  const std::string prefix = ReplacementPrefix(path);
  std::error_code failed;
  for (fs::directory_iterator it(folder, failed), end; !failed && it != end; it.increment(failed)) {
    if (IsReplacementName(it->path().filename().string(), prefix)) RemoveIfUnheld(it->path());
  }
}
