#include "fileopen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "runerrors.h"

int IoCodeFromErrno(int err) {
  switch (err) {
    case ENOENT:
      return 2;
    case ENAMETOOLONG:
    case ENOTDIR:
      return 3;
    case EMFILE:
    case ENFILE:
      return 4;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return 5;
    case ENOSPC:
      return 101;
    default:
      return err;
  }
}

int OpenFileForReading(const std::string& fileName) {
  if (fileName.empty()) throw InputOutputError(3);
  int fd;
  do {
    fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throw InputOutputError(IoCodeFromErrno(errno));
  // A folder opens for reading on this system but cannot be read as text.
  struct stat info;
  int code = 0;
  if (::fstat(fd, &info) != 0) {
    code = IoCodeFromErrno(errno);
  } else if (S_ISDIR(info.st_mode)) {
    code = 5;
  }
  if (code != 0) {
    ::close(fd);
    throw InputOutputError(code);
  }
  return fd;
}

long ReadFileBytes(int fd, unsigned char* buffer, unsigned long size) {
  ssize_t n;
  do {
    n = ::read(fd, buffer, size);
  } while (n < 0 && errno == EINTR);
  if (n < 0) throw InputOutputError(IoCodeFromErrno(errno));
  return n;
}
