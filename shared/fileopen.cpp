#include "fileopen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>

namespace {

// The errno values that the table of codes names; others keep their number
// with the generic message.
std::optional<int> ListedCode(int err) {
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
    case EDQUOT:
      return 101;
    default:
      return std::nullopt;
  }
}

}  // namespace

void RefuseKind(const struct stat& info, const std::string& fileName) {
  if (S_ISDIR(info.st_mode)) throw InputOutputError::Explained(5, FolderNotFileMessage(fileName));
  if (!S_ISREG(info.st_mode)) throw FileRefusedError(NotRegularFileMessage(fileName));
}

InputOutputError ErrorFromErrno(int err) {
  if (err == EFBIG) {
    return InputOutputError::Explained(
        EFBIG, "fisierul ar depasi marimea maxima de fisier (ulimit -f) permisa programului");
  }
  if (err == ELOOP) {
    return InputOutputError::Explained(
        ELOOP, "numele trece prin prea multe legaturi simbolice, probabil o bucla de legaturi");
  }
  const std::optional<int> code = ListedCode(err);
  return code ? InputOutputError(*code) : InputOutputError::Unlisted(err);
}

int OpenFileForReading(const std::string& fileName) {
  if (fileName.empty()) throw InputOutputError(3);
  // The kind is looked at before opening, so that a device is not even
  // opened; and again on what was opened, in case the name was swapped in
  // between. O_NONBLOCK keeps the open of a pipe from waiting for a writer.
  struct stat info;
  if (::stat(fileName.c_str(), &info) == 0) RefuseKind(info, fileName);
  int fd;
  do {
    fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throw ErrorFromErrno(errno);
  try {
    if (::fstat(fd, &info) != 0) throw ErrorFromErrno(errno);
    RefuseKind(info, fileName);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  } catch (...) {
    ::close(fd);
    throw;
  }
  return fd;
}

long ReadFileBytes(int fd, unsigned char* buffer, unsigned long size) {
  ssize_t n;
  do {
    n = ::read(fd, buffer, size);
  } while (n < 0 && errno == EINTR);
  if (n < 0) throw ErrorFromErrno(errno);
  return n;
}

std::string ReadRegularFile(const std::string& fileName) {
  const int fd = OpenFileForReading(fileName);
  std::string text;
  try {
    unsigned char chunk[4096];
    while (const long n = ReadFileBytes(fd, chunk, sizeof chunk)) {
      text.append(reinterpret_cast<const char*>(chunk), static_cast<size_t>(n));
    }
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
  return text;
}

void IgnoreFileSizeSignal() {
  std::signal(SIGXFSZ, SIG_IGN);
}

std::string NotRegularFileMessage(const std::string& fileName) {
  return "Fisierul \"" + fileName +
         "\" nu este un fisier obisnuit (ci un dispozitiv, un canal sau un socket) si nu poate "
         "fi folosit.";
}

std::string FolderNotFileMessage(const std::string& fileName) {
  return "\"" + fileName + "\" este un folder, nu un fisier";
}

std::string DataFileIsReportMessage(const std::string& reportName) {
  return "Fisierul de date este chiar fisierul de rezultate \"" + reportName +
         "\", pe care calculul l-ar suprascrie. Mutati sau redenumiti fisierul de date.";
}
