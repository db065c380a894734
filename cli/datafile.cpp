// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/datafile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include "shared/datafile/datacheckscan.h"
#include "shared/io/fileopen.h"

namespace {

std::string TemporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

void WriteAll(int fd, const unsigned char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw ErrorFromErrno(errno);
    if (n == 0) throw InputOutputError(101);
    data += n;
    size -= static_cast<size_t>(n);
  }
}

// The data file check stops at the first byte that is neither one of the
// allowed symbols nor part of a line end (a disallowed character, or a
// code 26 that ends the text), and the readers never get past it either:
// the copy may end there, so that an endless stream such as /dev/zero is
// refused at once instead of filling the disk.
// A stream longer than kStreamCopyLimit is no data file the programs could
// read to its end (the readers stop at 100 points or 50 rows), and its copy
// would only fill the temporary folder.
void Copy(int source, int fd) {
  constexpr size_t kChunk = 65536;
  const auto buffer = std::make_unique_for_overwrite<unsigned char[]>(kChunk);
  size_t copied = 0;
  while (const long n = ReadFileBytes(source, buffer.get(), kChunk)) {
    copied += static_cast<size_t>(n);
    if (copied > kStreamCopyLimit) throw FileRefusedError(StreamTooLongMessage());
    const unsigned char* begin = buffer.get();
    const unsigned char* end = begin + n;
    const unsigned char* stop = begin + FindNonPlainByte(begin, static_cast<size_t>(n));
    WriteAll(fd, begin, static_cast<size_t>(stop == end ? n : stop - begin + 1));
    if (stop != end) return;
  }
}

}  // namespace

std::string StreamTooLongMessage() {
  return "Datele de la intrarea standard au peste " + std::to_string(kStreamCopyLimit >> 20) +
         " MB, mai mult decat poate avea un fisier de date; citirea lor a fost oprita.";
}

int StreamDescriptor(const std::string& operand) {
  if (operand == "-" || operand == "/dev/stdin") return STDIN_FILENO;
  std::string number;
  for (const std::string prefix : {"/dev/fd/", "/proc/self/fd/"}) {
    if (operand.starts_with(prefix)) number = operand.substr(prefix.size());
  }
  if (number.empty() || number.size() > 4) return -1;
  if (!std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return -1;
  }
  const int fd = std::stoi(number);
  return ::fcntl(fd, F_GETFD) == -1 ? -1 : fd;
}

namespace {

// The temporary folder named, whatever kept the copy out of it.
InputOutputError TemporaryFolderError(const std::string& folder, int err) {
  struct stat info;
  const bool exists = ::stat(folder.c_str(), &info) == 0;
  const std::string why = err == ENOENT && !exists ? "nu exista"
                          : err == ENOENT          ? "nu primeste fisiere noi"
                                                   : "nu poate fi scris";
  return ErrorFromErrno(err).Retold("Folderul temporar \"" + folder + "\" (TMPDIR) " + why +
                                    ", asa ca datele de la intrarea standard nu au unde fi "
                                    "copiate.");
}

}  // namespace

DataFileOperand::DataFileOperand(const std::string& operand) : path_(operand) {
  const int source = StreamDescriptor(operand);
  if (source >= 0) CopyToTemporaryFile(source);
}

// A file without a name where the system offers one, reached through its
// descriptor, so that nothing is left behind even when regfit is killed;
// otherwise a private named file, removed when the command ends.
void DataFileOperand::CopyToTemporaryFile(int source) {
  const std::string folder = TemporaryFolder();
  copyFd_ = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  path_ = "/proc/self/fd/" + std::to_string(copyFd_);
  if (copyFd_ >= 0 && ::access(path_.c_str(), R_OK) != 0) Release();
  if (copyFd_ < 0) {
    path_ = folder + "/regfit-stdin-XXXXXX";
    copyFd_ = ::mkstemp(path_.data());  // private: mode 0600
    if (copyFd_ < 0) throw TemporaryFolderError(folder, errno);
    named_ = true;
  }
  try {
    Copy(source, copyFd_);
  } catch (...) {
    Release();
    throw;
  }
}

void DataFileOperand::Release() {
  if (copyFd_ >= 0) ::close(copyFd_);
  copyFd_ = -1;
  if (named_) ::unlink(path_.c_str());
  named_ = false;
}

DataFileOperand::~DataFileOperand() {
  Release();
}
