// SPDX-License-Identifier: GPL-3.0-or-later
// Gaussian elimination with partial pivoting and back substitution for the
// normal equations of both programs. T is the element type: long double
// (6 x 6 matrix, 10-entry vectors) or double (50 x 50, 100 entries).
//
// The elimination multiplier, the back-substitution sum and the row-exchange
// temporary are 64-bit doubles whatever T is. Through the temporary, values
// leaving row k are rounded to double; for T = double that is exact.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <type_traits>

#include "shared/base/checked.h"
#include "shared/base/fpcheck.h"

template <class T>
inline T StoreAs(long double v) {
  if constexpr (std::is_same_v<T, double>) {
    return ToDouble(v);
  } else {
    return v;
  }
}

// What a zero pivot tells the user.
inline const std::string kSingularSystemDetail =
    "Sistemul ecuatiilor normale nu are solutie unica: datele nu determina toti coeficientii.";

// What a zero pivot tells the user instead, built only when one is met.
using SingularDetail = std::function<std::string()>;

template <class T, int Cap, int VCap>
void SolveSystem(CheckedMatrix<T, Cap, Cap> A, CheckedVector<T, VCap> b, int n,
                 CheckedVector<T, VCap>& x, const SingularDetail& singularDetail = {}) {
  // The error FDiv raises for a zero divisor, in the caller's words if any.
  const auto divide = [&singularDetail](long double a, long double pivot) {
    if (pivot == 0 && singularDetail) return FDiv(a, pivot, singularDetail());
    return FDiv(a, pivot, kSingularSystemDetail);
  };
  for (int k = 1; k <= n - 1; ++k) {
    int p = k;
    for (int j = k + 1; j <= n; ++j) {
      if (std::fabs(static_cast<long double>(A(j, k))) >=
          std::fabs(static_cast<long double>(A(p, k))))
        p = j;
    }
    // Only columns k .. n move: left of the diagonal there is nothing but
    // the residue of earlier steps, and it stays in its row.
    if (p != k) {
      for (int c = k; c <= n; ++c) {
        double t = ToDouble(A(k, c));
        A(k, c) = A(p, c);
        A(p, c) = t;
      }
      double t = ToDouble(b[k]);
      b[k] = b[p];
      b[p] = t;
    }
    for (int j = k + 1; j <= n; ++j) {
      double m = ToDouble(divide(A(j, k), A(k, k)));
      // From column 1, not k: the residues left of the diagonal are never
      // read, but computing them can overflow, and that arithmetic error is
      // part of what a call raises. Starting at k would change which systems
      // fail.
      for (int c = 1; c <= n; ++c) A(j, c) = StoreAs<T>(FSub(A(j, c), FMul(A(k, c), m)));
      b[j] = StoreAs<T>(FSub(b[j], FMul(b[k], m)));
    }
  }
  x[n] = StoreAs<T>(divide(b[n], A(n, n)));
  for (int i = n - 1; i >= 1; --i) {
    double s = 0;
    for (int j = i + 1; j <= n; ++j) s = ToDouble(FAdd(FMul(A(i, j), x[j]), s));
    x[i] = StoreAs<T>(divide(FSub(b[i], s), A(i, i)));
  }
}
