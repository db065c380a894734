// SPDX-License-Identifier: GPL-3.0-or-later
// Shape checks of the number forms in the report files, and their values
// read back, for the fuzz targets' checks of what a fit wrote.
#pragma once

#include <string>

// The real format with n significant digits: sign or blank, d.ddd, "E",
// exponent sign and four digits; the first digit is 0 only for zero.
bool IsRealField(const std::string& field, int digits);
// Fixed format w:d as written (blanks, optional "-", digits, ".", d digits),
// or, for very large values, the real format of width w.
bool IsFixedField(const std::string& field, int width, int decimals);
// The value of a number field (the files always use ".").
long double FieldValue(const std::string& field);
// Whether a value written with the given significant digits reads back
// close to the value that was written.
bool CloseTo(long double written, long double value, int digits);
