// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/datafile/datacheckscan.h"

#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include "shared/datafile/datacheckscanx86.h"
#endif

namespace {

bool IsPlain(unsigned char b) {
  return (b >= '0' && b <= '9') || b == ' ' || b == '+' || b == '-' || b == '.' || b == '\n' ||
         b == '\r';
}

// Sixteen bytes side by side in the compiler's generic vectors: SSE2 on every
// x86-64, plain code elsewhere.
using Bytes16 = unsigned char __attribute__((vector_size(16)));
using Mask16 = signed char __attribute__((vector_size(16)));

bool StepIsPlain(const unsigned char* p) {
  Mask16 bad = {};
  for (size_t j = 0; j < kScanStepBytes; j += sizeof(Bytes16)) {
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

// The start of the first step that is not all plain or does not fit.
size_t SkipPlainStepsGeneric(const unsigned char* bytes, size_t count) {
  size_t i = 0;
  while (i + kScanStepBytes <= count && StepIsPlain(bytes + i)) i += kScanStepBytes;
  return i;
}

using SkipPlainSteps = size_t (*)(const unsigned char*, size_t);

SkipPlainSteps StepsOf(ByteScan scan) {
#if defined(__x86_64__)
  if (scan == ByteScan::Avx2) return SkipPlainStepsAvx2;
  if (scan == ByteScan::Ssse3) return SkipPlainStepsSsse3;
#endif
  static_cast<void>(scan);
  return SkipPlainStepsGeneric;
}

ByteScan WidestScan() {
  return ProcessorRuns(ByteScan::Avx2)    ? ByteScan::Avx2
         : ProcessorRuns(ByteScan::Ssse3) ? ByteScan::Ssse3
                                          : ByteScan::Generic;
}

// The steps leave at most one step's bytes, or the one found, to look at.
size_t FindAfterSteps(SkipPlainSteps skip, const unsigned char* bytes, size_t count) {
  size_t i = skip(bytes, count);
  while (i < count && IsPlain(bytes[i])) ++i;
  return i;
}

}  // namespace

bool ProcessorRuns(ByteScan scan) {
#if defined(__x86_64__)
  __builtin_cpu_init();
  if (scan == ByteScan::Avx2) return __builtin_cpu_supports("avx2");
  if (scan == ByteScan::Ssse3) return __builtin_cpu_supports("ssse3");
#endif
  return scan == ByteScan::Generic;
}

size_t FindNonPlainByteWith(ByteScan scan, const unsigned char* bytes, size_t count) {
  return FindAfterSteps(StepsOf(scan), bytes, count);
}

size_t FindNonPlainByte(const unsigned char* bytes, size_t count) {
  static const SkipPlainSteps widest = StepsOf(WidestScan());
  return FindAfterSteps(widest, bytes, count);
}
