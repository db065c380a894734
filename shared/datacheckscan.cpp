#include "datacheckscan.h"

#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

constexpr size_t kStep = 64;

bool IsPlain(unsigned char b) {
  return (b >= '0' && b <= '9') || b == ' ' || b == '+' || b == '-' || b == '.' || b == '\n' ||
         b == '\r';
}

size_t FindNonPlainByteScalar(const unsigned char* bytes, size_t count) {
  size_t i = 0;
  while (i < count && IsPlain(bytes[i])) ++i;
  return i;
}

// Sixteen bytes side by side in the compiler's generic vectors: SSE2 on every
// x86-64, plain code elsewhere.
using Bytes16 = unsigned char __attribute__((vector_size(16)));
using Mask16 = signed char __attribute__((vector_size(16)));

bool StepIsPlain(const unsigned char* p) {
  Mask16 bad = {};
  for (size_t j = 0; j < kStep; j += sizeof(Bytes16)) {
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

#if defined(__x86_64__)
// Each byte classified by two table lookups, one on each half: a bit per
// upper half that holds plain bytes (0x0_, 0x2_, 0x3_), set in the lower
// half's entry where that byte is plain. The byte is plain when the two
// entries share a bit. Bytes from 128 up look up 0 in both tables.
__attribute__((target("avx2"))) __m256i NonPlainBytes(__m256i b) {
  const __m256i byLow = _mm256_setr_epi8(6, 4, 4, 4, 4, 4, 4, 4, 4, 4, 1, 2, 0, 3, 2, 0,  //
                                         6, 4, 4, 4, 4, 4, 4, 4, 4, 4, 1, 2, 0, 3, 2, 0);
  const __m256i byHigh = _mm256_setr_epi8(1, 0, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                          1, 0, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m256i high = _mm256_and_si256(_mm256_srli_epi16(b, 4), _mm256_set1_epi8(0x0f));
  const __m256i classes =
      _mm256_and_si256(_mm256_shuffle_epi8(byLow, b), _mm256_shuffle_epi8(byHigh, high));
  return _mm256_cmpeq_epi8(classes, _mm256_setzero_si256());
}
#endif

}  // namespace

size_t FindNonPlainByteGeneric(const unsigned char* bytes, size_t count) {
  size_t i = 0;
  while (i + kStep <= count && StepIsPlain(bytes + i)) i += kStep;
  return i + FindNonPlainByteScalar(bytes + i, count - i);
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) size_t FindNonPlainByteAvx2(const unsigned char* bytes,
                                                            size_t count) {
  size_t i = 0;
  for (; i + kStep <= count; i += kStep) {
    const __m256i low =
        NonPlainBytes(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i)));
    const __m256i high =
        NonPlainBytes(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i + 32)));
    const __m256i either = _mm256_or_si256(low, high);
    if (!_mm256_testz_si256(either, either)) {
      const uint64_t mask = static_cast<uint32_t>(_mm256_movemask_epi8(low)) |
                            uint64_t{static_cast<uint32_t>(_mm256_movemask_epi8(high))} << 32;
      return i + static_cast<size_t>(__builtin_ctzll(mask));
    }
  }
  return i + FindNonPlainByteScalar(bytes + i, count - i);
}

bool CpuHasAvx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}
#else
size_t FindNonPlainByteAvx2(const unsigned char* bytes, size_t count) {
  return FindNonPlainByteGeneric(bytes, count);
}

bool CpuHasAvx2() {
  return false;
}
#endif

size_t FindNonPlainByte(const unsigned char* bytes, size_t count) {
  static const auto find = CpuHasAvx2() ? FindNonPlainByteAvx2 : FindNonPlainByteGeneric;
  return find(bytes, count);
}
