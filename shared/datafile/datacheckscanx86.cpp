// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/datafile/datacheckscanx86.h"

#include <immintrin.h>

#include <cstdint>

namespace {

// Each byte is classified by two table lookups, one on each half: a bit per
// upper half that holds plain bytes (0x0_, 0x2_, 0x3_), set in the lower
// half's entry where that upper half makes a plain byte. The byte is plain
// when its two entries share a bit. Bytes from 128 up look up 0. Each table
// twice over, for the two lanes of the 32-byte lookup.
alignas(32) constexpr unsigned char kPlainByLowHalf[32] = {
    6, 4, 4, 4, 4, 4, 4, 4, 4, 4, 1, 2, 0, 3, 2, 0,  //
    6, 4, 4, 4, 4, 4, 4, 4, 4, 4, 1, 2, 0, 3, 2, 0};
alignas(32) constexpr unsigned char kPlainByHighHalf[32] = {
    1, 0, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
    1, 0, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// 0xff where a byte of b is not plain.
__attribute__((target("ssse3"))) __m128i NonPlain16(__m128i b) {
  const __m128i byLow = _mm_load_si128(reinterpret_cast<const __m128i*>(kPlainByLowHalf));
  const __m128i byHigh = _mm_load_si128(reinterpret_cast<const __m128i*>(kPlainByHighHalf));
  const __m128i high = _mm_and_si128(_mm_srli_epi16(b, 4), _mm_set1_epi8(0x0f));
  const __m128i classes = _mm_and_si128(_mm_shuffle_epi8(byLow, b), _mm_shuffle_epi8(byHigh, high));
  return _mm_cmpeq_epi8(classes, _mm_setzero_si128());
}

__attribute__((target("avx2"))) __m256i NonPlain32(__m256i b) {
  const __m256i byLow = _mm256_load_si256(reinterpret_cast<const __m256i*>(kPlainByLowHalf));
  const __m256i byHigh = _mm256_load_si256(reinterpret_cast<const __m256i*>(kPlainByHighHalf));
  const __m256i high = _mm256_and_si256(_mm256_srli_epi16(b, 4), _mm256_set1_epi8(0x0f));
  const __m256i classes =
      _mm256_and_si256(_mm256_shuffle_epi8(byLow, b), _mm256_shuffle_epi8(byHigh, high));
  return _mm256_cmpeq_epi8(classes, _mm256_setzero_si256());
}

// Bit i set where byte i of the step is not plain. The parts are first
// tested together: almost every step is all plain.
__attribute__((target("ssse3"))) __m128i NonPlainAt(const unsigned char* bytes) {
  return NonPlain16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)));
}

__attribute__((target("ssse3"))) uint64_t NonPlainBits16(const unsigned char* step) {
  const __m128i a = NonPlainAt(step);
  const __m128i b = NonPlainAt(step + 16);
  const __m128i c = NonPlainAt(step + 32);
  const __m128i d = NonPlainAt(step + 48);
  const __m128i any = _mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d));
  if (_mm_movemask_epi8(any) == 0) return 0;
  auto bits = [](__m128i part) { return uint64_t{static_cast<uint16_t>(_mm_movemask_epi8(part))}; };
  return bits(a) | bits(b) << 16 | bits(c) << 32 | bits(d) << 48;
}

__attribute__((target("avx2"))) uint64_t NonPlainBits32(const unsigned char* step) {
  const __m256i low = NonPlain32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(step)));
  const __m256i high = NonPlain32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(step + 32)));
  const __m256i any = _mm256_or_si256(low, high);
  if (_mm256_testz_si256(any, any)) return 0;
  return static_cast<uint32_t>(_mm256_movemask_epi8(low)) |
         uint64_t{static_cast<uint32_t>(_mm256_movemask_epi8(high))} << 32;
}

// The processor's own prefetching stops at each 4 KiB page boundary; asking
// for the bytes this far ahead keeps them streaming in from memory (a mapped
// file scans about 15 % faster; bytes already in the cache a little slower).
constexpr size_t kPrefetchBytes = 1024;

void PrefetchAhead(const unsigned char* bytes, size_t i, size_t count) {
  if (i + kPrefetchBytes < count) {
    _mm_prefetch(reinterpret_cast<const char*>(bytes + i + kPrefetchBytes), _MM_HINT_T0);
  }
}

}  // namespace

__attribute__((target("ssse3"))) size_t SkipPlainStepsSsse3(const unsigned char* bytes,
                                                            size_t count) {
  size_t i = 0;
  for (; i + kScanStepBytes <= count; i += kScanStepBytes) {
    PrefetchAhead(bytes, i, count);
    const uint64_t bits = NonPlainBits16(bytes + i);
    if (bits != 0) return i + static_cast<size_t>(__builtin_ctzll(bits));
  }
  return i;
}

__attribute__((target("avx2"))) size_t SkipPlainStepsAvx2(const unsigned char* bytes,
                                                          size_t count) {
  size_t i = 0;
  for (; i + kScanStepBytes <= count; i += kScanStepBytes) {
    PrefetchAhead(bytes, i, count);
    const uint64_t bits = NonPlainBits32(bytes + i);
    if (bits != 0) return i + static_cast<size_t>(__builtin_ctzll(bits));
  }
  return i;
}
