// SPDX-License-Identifier: GPL-3.0-or-later
// The text forms of numbers: what the file writer writes and what the
// windows show and take from edit boxes. All are locale-independent; only
// FormatGeneral takes a decimal separator, which windows pass from the
// user's locale.
#pragma once

#include <optional>
#include <string>

// The integer format w: digits, "-" when negative, blanks in front up to w.
std::string FormatIntegerWidth(int value, int width);
// The text format w: blanks in front up to w characters.
std::string FormatTextWidth(const std::string& text, int width);
// The real format of width w: sign, d.ddd, "E", exponent sign, 4 digits.
std::string FormatRealWidth(long double value, int width);
// The default real format (width 23, 15 significant digits).
std::string FormatReal(long double value);
// Fixed format w:d.
std::string FormatFixed(long double value, int width, int decimals);
// The general (cell) format of window text.
std::string FormatGeneral(long double value, char decimalSeparator = '.');
// The decimal digits of value, "-" in front when negative, no blanks.
std::string FormatInteger(int value);

// Integer text of an edit box; no value when the text is refused.
std::optional<int> ParseInteger(const std::string& text);
// ParseInteger taken directly: a refused text raises ConvertError, with the
// line that says where the text came from when one is given.
int TakeInteger(const std::string& text, const std::string& detail = {});
