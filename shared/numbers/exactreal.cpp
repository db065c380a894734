// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/numbers/exactreal.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr int kMantissaBits = 64;

}  // namespace

mpq_class ExactValue(long double v) {
  int exponent = 0;
  const long double fraction = std::frexp(v, &exponent);  // |fraction| in [0.5, 1)
  const auto mantissa = static_cast<unsigned long>(std::ldexp(std::fabs(fraction), kMantissaBits));
  mpq_class q{mpz_class(mantissa)};
  const int shift = exponent - kMantissaBits;
  if (shift >= 0) {
    mpq_mul_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(shift));
  } else {
    mpq_div_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(-shift));
  }
  return v < 0 ? mpq_class(-q) : q;
}

long double RoundToLongDouble(const mpq_class& v) {
  if (sgn(v) == 0) return 0;
  mpz_class num = abs(v.get_num());
  mpz_class den = v.get_den();
  // A quotient of kMantissaBits + 1 or + 2 bits: the mantissa and the
  // rounding bit.
  const long scale = kMantissaBits + 1 -
                     (static_cast<long>(mpz_sizeinbase(num.get_mpz_t(), 2)) -
                      static_cast<long>(mpz_sizeinbase(den.get_mpz_t(), 2)));
  if (scale >= 0) {
    num <<= static_cast<mp_bitcnt_t>(scale);
  } else {
    den <<= static_cast<mp_bitcnt_t>(-scale);
  }
  mpz_class quotient = num / den;
  long extra = static_cast<long>(mpz_sizeinbase(quotient.get_mpz_t(), 2)) - kMantissaBits;
  const bool roundUp = extra > 0 && mpz_tstbit(quotient.get_mpz_t(), extra - 1) != 0;
  if (extra > 0) quotient >>= static_cast<mp_bitcnt_t>(extra);
  if (roundUp) quotient += 1;
  // Rounding up may carry into a new top bit.
  if (mpz_sizeinbase(quotient.get_mpz_t(), 2) > kMantissaBits) {
    quotient >>= 1;
    ++extra;
  }
  const auto mantissa = static_cast<long double>(quotient.get_ui());
  const long double magnitude = std::ldexp(mantissa, static_cast<int>(extra - scale));
  return sgn(v) < 0 ? -magnitude : magnitude;
}

mpq_class ExactPolynomialValue(const std::vector<long double>& c, long double x) {
  const mpq_class exactX = ExactValue(x);
  mpq_class value = 0;
  for (auto it = c.rbegin(); it != c.rend(); ++it) value = value * exactX + ExactValue(*it);
  return value;
}
