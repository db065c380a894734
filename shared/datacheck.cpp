// SPDX-License-Identifier: GPL-3.0-or-later
#include "datacheck.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "datacheckmap.h"
#include "datacheckscan.h"
#include "fileopen.h"
#include "runerrors.h"

namespace {

// Page-aligned: the system copies into an unaligned buffer more slowly.
struct alignas(4096) ReadBuffer {
  unsigned char bytes[kCheckReadBytes];
};

constexpr unsigned char kEndOfText = 26;

enum class Outcome { More, Valid, Invalid };

// The line rules on the next part of the file. Only the first byte that is
// not plain matters: a code 26 where a line begins (at the start of the text
// or after a LF; a CR that is dropped is no line end) ends the text, anything
// else makes the file invalid.
Outcome Examine(const unsigned char* bytes, size_t count, bool& atLineStart) {
  const size_t at = FindNonPlainByte(bytes, count);
  if (at == count) {
    if (count > 0) atLineStart = bytes[count - 1] == '\n';
    return Outcome::More;
  }
  const bool lineStart = at > 0 ? bytes[at - 1] == '\n' : atLineStart;
  return bytes[at] == kEndOfText && lineStart ? Outcome::Valid : Outcome::Invalid;
}

struct FileCloser {
  int fd;
  ~FileCloser() { ::close(fd); }
};

// How much of the file to visit mapped: all of it when it is larger than one
// window, so that small files take one plain read.
off_t MappedSize(int fd) {
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return 0;
  return info.st_size > static_cast<off_t>(kCheckWindowBytes) ? info.st_size : 0;
}

// The bytes from offset to the end of the file, read into the buffer.
Outcome ReadOn(int fd, off_t offset, bool& atLineStart) {
  if (offset > 0 && ::lseek(fd, offset, SEEK_SET) < 0) {
    throw ErrorFromErrno(errno);
  }
  // Left uninitialised: every byte examined has been read into it first.
  const auto buffer = std::make_unique_for_overwrite<ReadBuffer>();
  for (;;) {
    const long n = ReadFileBytes(fd, buffer->bytes, kCheckReadBytes);
    if (n == 0) return Outcome::More;
    const Outcome o = Examine(buffer->bytes, static_cast<size_t>(n), atLineStart);
    if (o != Outcome::More) return o;
  }
}

}  // namespace

void CheckDataFile(const std::string& path, int& verdict) {
  FileCloser file{OpenFileForReading(path)};
  verdict = 0;
  bool atLineStart = true;
  Outcome outcome = Outcome::More;
  const off_t mapped = VisitMappedWindows(file.fd, MappedSize(file.fd),
                                          [&](const unsigned char* bytes, size_t count) {
                                            outcome = Examine(bytes, count, atLineStart);
                                            return outcome == Outcome::More;
                                          });
  // The rest: a small file, one the system would not map, or what was
  // written or cut off since the check began.
  if (outcome == Outcome::More) outcome = ReadOn(file.fd, mapped, atLineStart);
  if (outcome == Outcome::Invalid) verdict = 1;
}

bool CheckDataStream(int fd, size_t limit, int& verdict) {
  const auto buffer = std::make_unique_for_overwrite<ReadBuffer>();
  bool atLineStart = true;
  for (size_t seen = 0; seen <= limit;) {
    const long n = ReadFileBytes(fd, buffer->bytes, kCheckReadBytes);
    const Outcome o =
        n == 0 ? Outcome::Valid : Examine(buffer->bytes, static_cast<size_t>(n), atLineStart);
    if (o != Outcome::More) {
      verdict = o == Outcome::Invalid ? 1 : 0;
      return true;
    }
    seen += static_cast<size_t>(n);
  }
  return false;
}
