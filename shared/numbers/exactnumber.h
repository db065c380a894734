// SPDX-License-Identifier: GPL-3.0-or-later
// Data values as exact rationals: the value a data token's decimal digits
// stand for, as the file holds it.
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>

#include "shared/numbers/exactreal.h"

// The exact value of a data token, when it is the text that the reader
// turned into stored (the stored value as the reader left it, in extended
// or rounded to a double): "0.1" is 1/10, not the binary value nearest to
// it. A token that does not match the stored value, such as an empty one
// for a value set without a file, gives the exact value of stored itself.
mpq_class ExactDataValue(const std::string& token, long double stored);
// The exact value of a number as the number forms write it (blanks around,
// sign, digits, point, digits, an optional exponent); nothing for any other
// text.
std::optional<mpq_class> ExactWrittenValue(const std::string& text);
mpq_class ExactDataValue(const std::string& token, double stored);
