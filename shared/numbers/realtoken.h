// SPDX-License-Identifier: GPL-3.0-or-later
// The value of a number token as the text reader reads it.
#pragma once

#include <cstddef>
#include <string>

// The longest number the programs read: a run of more non-blank
// characters is refused whole, never read as several numbers.
inline constexpr size_t kMaxNumberLength = 64;
// What a refusal says of such a run, after the place that holds it
// ("Linia 3: " + OverlongNumberText()).
std::string OverlongNumberText();
// A token as a refusal quotes it: cut to about 40 characters, with "…".
std::string QuotedToken(const std::string& token);

// Form: optional sign, digits, optionally "." and digits, optionally "E" or
// "e", an optional sign and at least one digit; the digits on either side of
// the point may be absent (mantissa 0). The mantissa is accumulated digit by
// digit in extended precision, then scaled once by the power of ten.
// Returns false for a token of any other form. A result beyond the extended
// range raises the overflow error; one below it becomes 0.
bool ParseRealToken(const std::string& token, long double& value);
