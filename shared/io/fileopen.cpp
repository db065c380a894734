// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/io/fileopen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <optional>

namespace {

const char kFolderDetail[] = "Este un director, nu un fisier.";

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

// What the user is told of a refusal, by the system's reason.
std::string ErrnoDetail(int err) {
  switch (err) {
    case ENOENT:
      return "Fisierul sau directorul lui nu exista.";
    case ENAMETOOLONG:
      return "Numele fisierului este prea lung.";
    case ENOTDIR:
      return "O parte a caii nu este un director.";
    case EMFILE:
    case ENFILE:
      return "Sunt deschise prea multe fisiere.";
    case EACCES:
    case EPERM:
      return "Nu aveti drept de acces la fisier sau la directorul lui.";
    case EROFS:
      return "Discul poate fi doar citit.";
    case EISDIR:
      return kFolderDetail;
    case ENOSPC:
      return "Discul este plin.";
    case EDQUOT:
      return "Spatiul permis pe disc s-a terminat.";
    case EIO:
      return "Citirea sau scrierea fisierului a esuat in sistem.";
    default:
      return "Sistemul a refuzat operatia cu fisierul (eroarea " + std::to_string(err) + ").";
  }
}

}  // namespace

// Judges the file that info describes, so the caller fills info first. OpenFileForReadingIn
// follows links when it does, so a link to a regular file passes there.
void RefuseKind(const struct stat& info, const std::string& fileName) {
  if (S_ISDIR(info.st_mode)) throw InputOutputError(5, kFolderDetail);
  if (!S_ISREG(info.st_mode)) throw FileRefusedError(NotRegularFileMessage(fileName));
}

InputOutputError ErrorFromErrno(int err) {
  // EFBIG and ELOOP leave with explanations of their own and never reach the two lists above.
  if (err == EFBIG) {
    return InputOutputError::Explained(
        EFBIG, "fisierul ar depasi marimea maxima de fisier (ulimit -f) permisa programului");
  }
  if (err == ELOOP) {
    return InputOutputError::Explained(
        ELOOP, "numele trece prin prea multe legaturi simbolice, probabil o bucla de legaturi");
  }
  const std::optional<int> code = ListedCode(err);
  const std::string detail = ErrnoDetail(err);
  // EIO shows how the two lists combine: it has a detail text but no listed code, so it goes out
  // through Unlisted with its own number.
  return code ? InputOutputError(*code, detail) : InputOutputError::Unlisted(err, detail);
}

int OpenFileForReading(const std::string& fileName) {
  return OpenFileForReadingIn(AT_FDCWD, fileName);
}

int OpenFileForReadingIn(int folder, const std::string& fileName) {
  // Without this test the empty name would fail in the system with ENOENT and be reported as code
  // 2 instead of 3.
  if (fileName.empty()) throw InputOutputError(3);
  // Within an open folder only the last component counts: "data/a.dat" is looked up there as
  // "a.dat", whatever the path before it now leads to.
  const std::string name =
      folder == AT_FDCWD ? fileName : std::filesystem::path(fileName).filename().string();
  // The kind is looked at before opening, so that a device is not even
  // opened; and again on what was opened, in case the name was swapped in
  // between. O_NONBLOCK keeps the open of a pipe from waiting for a writer.
  struct stat info;
  // A failed fstatat is not reported here: the openat below tries the same name and gives the
  // reason if it fails too.
  if (::fstatat(folder, name.c_str(), &info, 0) == 0) RefuseKind(info, fileName);
  int fd;
  do {
    fd = ::openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throw ErrorFromErrno(errno);
  try {
    // fstat looks at the open file itself, so a change of the name can no longer alter the answer.
    // A throw from here on passes through the handler, which closes fd.
    if (::fstat(fd, &info) != 0) throw ErrorFromErrno(errno);
    RefuseKind(info, fileName);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  } catch (...) {
    ::close(fd);
    throw;
  }
  return fd;
}

// May return fewer bytes than size, so a caller that wants the whole file has to repeat until 0.
long ReadFileBytes(int fd, unsigned char* buffer, unsigned long size) {
  ssize_t n;
  do {
    n = ::read(fd, buffer, size);
  } while (n < 0 && errno == EINTR);
  if (n < 0) throw ErrorFromErrno(errno);
  return n;
}

std::string ReadRegularFile(const std::string& fileName) {
  // ReadWholeFile takes over the descriptor and closes it, on failure as well.
  return ReadWholeFile(OpenFileForReading(fileName));
}

std::string ReadWholeFile(int fd) {
  std::string text;
  try {
    unsigned char chunk[4096];
    // The loop ends at 0 only, the end of the file; a failed read throws and so never comes back
    // as a negative count.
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
  // The setting holds for the whole process. The default action of SIGXFSZ would end it; with the
  // signal ignored the write fails with EFBIG, for which ErrorFromErrno has its own explanation.
  std::signal(SIGXFSZ, SIG_IGN);
}

std::string NotRegularFileMessage(const std::string& fileName) {
  return "Fisierul \"" + fileName +
         "\" nu este un fisier obisnuit (ci un dispozitiv, un canal sau un socket) si nu poate "
         "fi folosit.";
}

std::string DataFileIsReportMessage(const std::string& reportName) {
  return "Fisierul de date este chiar fisierul de rezultate \"" + reportName +
         "\", pe care calculul l-ar suprascrie. Mutati sau redenumiti fisierul de date.";
}
