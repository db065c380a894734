// SPDX-License-Identifier: GPL-3.0-or-later
// Plain models of the character check and of the integer text rules,
// written from the rules alone, against which the targets compare.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Lines end at LF or CR LF and their ends are not examined; a lone CR is
// dropped; a code 26 where a line begins ends the text. True when every
// examined character is a digit, a blank, "+", "-" or ".".
bool ExpectedCheckValid(const std::string& text);

// Leading spaces, then a signed decimal in the 32-bit range, or an unsigned
// hexadecimal of 32 bits after "$", "x", "X", "0x" or "0X"; nothing after.
std::optional<int32_t> ExpectedInteger(const std::string& text);
