// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/datafile/datacheck.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <limits>
#include <memory>
#include <vector>

#include "shared/base/runerrors.h"
#include "shared/datafile/datacheckmap.h"
#include "shared/datafile/datacheckscan.h"
#include "shared/io/fileopen.h"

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

// Whether the byte at offset begins a line: the first of the file, or one
// after a LF.
bool LineStartsAt(int fd, off_t offset) {
  if (offset == 0) return true;
  unsigned char before = 0;
  return ::pread(fd, &before, 1, offset - 1) == 1 && before == '\n';
}

// The parts to scan mapped: none for a file of up to one window, which takes
// one plain read; whole windows spread evenly over up to kCheckThreads parts
// for a larger one. A single thread is bound not by the scan but by the
// system setting up the mapped pages, which the threads share out.
std::vector<MappedPart> CheckParts(int fd) {
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return {};
  const off_t size = info.st_size;
  if (size <= static_cast<off_t>(kCheckWindowBytes)) return {};
  const auto window = static_cast<off_t>(kCheckWindowBytes);
  const off_t windows = (size + window - 1) / window;
  const off_t count =
      std::clamp<off_t>(size / static_cast<off_t>(kCheckPartMinBytes), 1, kCheckThreads);
  std::vector<MappedPart> parts;
  parts.reserve(static_cast<size_t>(count));
  for (off_t k = 0; k < count; ++k) {
    parts.push_back(
        {windows * k / count * window, std::min(size, windows * (k + 1) / count * window)});
  }
  return parts;
}

// The first byte of a part that is not plain, when the part has one.
struct Finding {
  bool found = false;
  bool invalid = false;
};

// The bytes from offset to the end of the file, read into the buffer.
Outcome ReadOn(int fd, off_t offset) {
  if (offset > 0 && ::lseek(fd, offset, SEEK_SET) < 0) {
    throw ErrorFromErrno(errno);
  }
  bool atLineStart = LineStartsAt(fd, offset);
  // Left uninitialised: every byte examined has been read into it first.
  const auto buffer = std::make_unique_for_overwrite<ReadBuffer>();
  for (;;) {
    const long n = ReadFileBytes(fd, buffer->bytes, kCheckReadBytes);
    if (n == 0) return Outcome::More;
    const Outcome o = Examine(buffer->bytes, static_cast<size_t>(n), atLineStart);
    if (o != Outcome::More) return o;
  }
}

// The parts scanned at once. Only the first byte of the file that is not
// plain decides, so a part stops at its own first one, and also once a part
// before it has found one ahead of where it is.
Outcome ScanParts(int fd, const std::vector<MappedPart>& parts) {
  std::vector<Finding> findings(parts.size());
  std::atomic<off_t> earliest = std::numeric_limits<off_t>::max();
  const std::vector<off_t> reached = VisitMappedParts(
      fd, parts, [&](size_t part, off_t offset, const unsigned char* bytes, size_t count) {
        if (earliest.load(std::memory_order_relaxed) < offset) return false;
        const size_t at = FindNonPlainByte(bytes, count);
        if (at == count) return true;
        const bool lineStart = at > 0 ? bytes[at - 1] == '\n' : LineStartsAt(fd, offset);
        findings[part] = {true, bytes[at] != kEndOfText || !lineStart};
        const off_t where = offset + static_cast<off_t>(at);
        off_t seen = earliest.load(std::memory_order_relaxed);
        while (where < seen && !earliest.compare_exchange_weak(seen, where)) {
        }
        return false;
      });
  for (size_t k = 0; k < parts.size(); ++k) {
    if (findings[k].found) return findings[k].invalid ? Outcome::Invalid : Outcome::Valid;
    // A window that could not be mapped, or a file cut short: read on.
    if (reached[k] < parts[k].end) return ReadOn(fd, reached[k]);
  }
  // What was written since the check began.
  return ReadOn(fd, parts.empty() ? 0 : parts.back().end);
}

}  // namespace

void CheckDataFile(const std::string& path, int& verdict) {
  FileCloser file{OpenFileForReading(path)};
  verdict = ScanParts(file.fd, CheckParts(file.fd)) == Outcome::Invalid ? 1 : 0;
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
