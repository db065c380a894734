#include "datacheck.h"

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "fileopen.h"

namespace {

constexpr size_t kReadSize = 1 << 20;
constexpr size_t kBlock = 64;
constexpr unsigned char kEndOfText = 26;

enum class Outcome { More, Valid, Invalid };

bool IsAllowedSymbol(unsigned char b) {
  return (b >= '0' && b <= '9') || b == ' ' || b == '+' || b == '-' || b == '.';
}

// Sixteen bytes tested side by side (the compiler's generic vectors map to
// SSE2 on x86-64 and to plain code elsewhere).
using Bytes16 = unsigned char __attribute__((vector_size(16)));
using Mask16 = signed char __attribute__((vector_size(16)));

// True when the block holds only allowed symbols and line-end bytes.
bool AllPlain(const unsigned char* p) {
  Mask16 bad = {};
  for (size_t j = 0; j < kBlock; j += sizeof(Bytes16)) {
    Bytes16 b;
    std::memcpy(&b, p + j, sizeof b);
    const Mask16 ok = ((b - '0') < 10) | (b == ' ') | (b == '+') | (b == '-') | (b == '.') |
                      (b == '\n') | (b == '\r');
    bad |= ~ok;
  }
  uint64_t half[2];
  std::memcpy(half, &bad, sizeof half);
  return (half[0] | half[1]) == 0;
}

// The line rules byte by byte: LF ends a line, a CR is never examined (it is
// either part of a CR LF line end or dropped), a code 26 where a line begins
// ends the text.
Outcome CheckByte(unsigned char b, bool& atLineStart) {
  if (b == '\n') {
    atLineStart = true;
    return Outcome::More;
  }
  if (b == kEndOfText && atLineStart) return Outcome::Valid;
  atLineStart = false;
  return b == '\r' || IsAllowedSymbol(b) ? Outcome::More : Outcome::Invalid;
}

Outcome CheckBytes(const unsigned char* p, size_t n, bool& atLineStart) {
  size_t i = 0;
  for (; i + kBlock <= n; i += kBlock) {
    if (AllPlain(p + i)) {
      atLineStart = p[i + kBlock - 1] == '\n';
      continue;
    }
    for (size_t j = i; j < i + kBlock; ++j) {
      Outcome o = CheckByte(p[j], atLineStart);
      if (o != Outcome::More) return o;
    }
  }
  for (; i < n; ++i) {
    Outcome o = CheckByte(p[i], atLineStart);
    if (o != Outcome::More) return o;
  }
  return Outcome::More;
}

struct FileCloser {
  int fd;
  ~FileCloser() { ::close(fd); }
};

}  // namespace

void CheckDataFile(const std::string& path, int& verdict) {
  FileCloser file{OpenFileForReading(path)};
  verdict = 0;
  // Left uninitialised: every byte examined has been read into it first.
  const auto buffer = std::make_unique_for_overwrite<unsigned char[]>(kReadSize);
  bool atLineStart = true;
  for (;;) {
    long n = ReadFileBytes(file.fd, buffer.get(), kReadSize);
    if (n == 0) return;
    Outcome o = CheckBytes(buffer.get(), static_cast<size_t>(n), atLineStart);
    if (o == Outcome::Valid) return;
    if (o == Outcome::Invalid) {
      verdict = 1;
      return;
    }
  }
}
