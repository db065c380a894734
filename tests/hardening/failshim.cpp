// SPDX-License-Identifier: GPL-3.0-or-later
// Injected failures for regfit's report files, loaded with LD_PRELOAD.
// REGFIT_FAIL="STEP N ERRNO" makes the N-th call of STEP fail with ERRNO:
//   create     the creation of a new report file (a "~regfit-partial-" name)
//   rename     a rename of a new report file onto its report's name
//   fdatasync  a file's sync
//   fsync      a folder's sync
// REGFIT_FAIL="fifo N" puts a pipe under the report's name at the N-th
// creation, the earlier report moved aside to NAME.aside, and
// REGFIT_FAIL="kill N" ends the process with SIGKILL at the N-th rename, and
// REGFIT_FAIL="lockgone N" makes the first N opens of the folder's lock file
// that do not create it find no file (its holder removed it). Every other
// call goes through untouched.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr char kMark[] = "~regfit-partial-";

struct Failure {
  char step[16] = "";
  int nth = 0;
  int err = 0;
};

const Failure& Asked() {
  static const Failure asked = [] {
    Failure f;
    if (const char* text = std::getenv("REGFIT_FAIL")) {
      std::sscanf(text, "%15s %d %d", f.step, &f.nth, &f.err);
    }
    return f;
  }();
  return asked;
}

// True when this call of step is the one to fail.
bool Strikes(const char* step) {
  static int counts[6] = {0, 0, 0, 0, 0, 0};
  static const char* steps[6] = {"create", "rename", "fdatasync", "fsync", "fifo", "kill"};
  for (int i = 0; i < 6; ++i) {
    if (std::strcmp(step, steps[i]) == 0)
      return ++counts[i] == Asked().nth && std::strcmp(step, Asked().step) == 0;
  }
  return false;
}

bool IsNewReport(const char* path) {
  return path != nullptr && std::strstr(path, kMark) != nullptr;
}

// "dir/.reg2_dat.dat~regfit-partial-xxxx" names "dir/reg2_dat.dat".
std::string ReportOf(const char* path) {
  const std::string text(path);
  const size_t mark = text.find(kMark);
  const size_t slash = text.rfind('/', mark);
  const size_t dot = slash == std::string::npos ? 0 : slash + 1;
  return text.substr(0, dot) + text.substr(dot + 1, mark - dot - 1);
}

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// True for the opens of the lock file that are to find it gone.
bool LockFileGone(const char* path, int flags) {
  static int opens = 0;
  if ((flags & O_CREAT) != 0 || std::strcmp(Asked().step, "lockgone") != 0) return false;
  const char* name = std::strrchr(path, '/');
  if (std::strcmp(name != nullptr ? name + 1 : path, ".regfit.lock") != 0) return false;
  return ++opens <= Asked().nth;
}

int OpenAt(const char* name, int dirfd, const char* path, int flags, mode_t mode) {
  if (LockFileGone(path, flags)) {
    errno = ENOENT;
    return -1;
  }
  if ((flags & O_CREAT) != 0 && IsNewReport(path)) {
    if (Strikes("fifo")) {
      const std::string report = ReportOf(path);
      ::renameat(dirfd, report.c_str(), dirfd, (report + ".aside").c_str());
      ::mkfifoat(dirfd, report.c_str(), 0600);
    }
    if (Strikes("create")) {
      errno = Asked().err;
      return -1;
    }
  }
  return Next<int (*)(int, const char*, int, ...)>(name)(dirfd, path, flags, mode);
}

}  // namespace

extern "C" {

int openat(int dirfd, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(args, mode_t) : 0;
  va_end(args);
  return OpenAt("openat", dirfd, path, flags, mode);
}

int openat64(int dirfd, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(args, mode_t) : 0;
  va_end(args);
  return OpenAt("openat64", dirfd, path, flags, mode);
}

int renameat(int olddirfd, const char* oldpath, int newdirfd, const char* newpath) {
  if (IsNewReport(oldpath) && !IsNewReport(newpath) && Strikes("kill")) ::raise(SIGKILL);
  if (IsNewReport(oldpath) && !IsNewReport(newpath) && Strikes("rename")) {
    errno = Asked().err;
    return -1;
  }
  return Next<int (*)(int, const char*, int, const char*)>("renameat")(olddirfd, oldpath, newdirfd,
                                                                       newpath);
}

int fdatasync(int fd) {
  if (Strikes("fdatasync")) {
    errno = Asked().err;
    return -1;
  }
  return Next<int (*)(int)>("fdatasync")(fd);
}

int fsync(int fd) {
  if (Strikes("fsync")) {
    errno = Asked().err;
    return -1;
  }
  return Next<int (*)(int)>("fsync")(fd);
}
}
