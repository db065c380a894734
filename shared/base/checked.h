// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed-capacity vectors and matrices numbered from 1 whose every element
// access is range-checked, and 32-bit integer arithmetic checked for
// overflow. A failed check raises the run-time error at once.
#pragma once

#include <array>
#include <cstdint>

#include "shared/base/runerrors.h"

inline void CheckIndex(int i, int capacity) {
  if (i < 1 || i > capacity) throw RangeError();
}

template <class T, int N>
class CheckedVector {
 public:
  T& operator[](int i) {
    CheckIndex(i, N);
    return items_[i - 1];
  }
  const T& operator[](int i) const {
    CheckIndex(i, N);
    return items_[i - 1];
  }
  static constexpr int Capacity() { return N; }
  bool operator==(const CheckedVector&) const = default;

 private:
  std::array<T, N> items_{};
};

// Indexed [row, column], stored row after row.
template <class T, int Rows, int Cols>
class CheckedMatrix {
 public:
  T& operator()(int r, int c) {
    CheckIndex(r, Rows);
    CheckIndex(c, Cols);
    return items_[(r - 1) * Cols + (c - 1)];
  }
  const T& operator()(int r, int c) const {
    CheckIndex(r, Rows);
    CheckIndex(c, Cols);
    return items_[(r - 1) * Cols + (c - 1)];
  }
  bool operator==(const CheckedMatrix&) const = default;

 private:
  std::array<T, static_cast<std::size_t>(Rows) * Cols> items_{};
};

inline int32_t CheckedAdd(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_add_overflow(a, b, &r)) throw IntOverflowError();
  return r;
}

inline int32_t CheckedSub(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_sub_overflow(a, b, &r)) throw IntOverflowError();
  return r;
}

inline int32_t CheckedMul(int32_t a, int32_t b) {
  int32_t r;
  if (__builtin_mul_overflow(a, b, &r)) throw IntOverflowError();
  return r;
}
