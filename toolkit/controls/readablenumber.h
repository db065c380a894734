// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers shortened for reading: a value in the general format of the
// number texts ("0,000115989147086605", "-2,5E-7", "1234,5") shown with a
// few significant digits, rounded half up on its decimal digits. A whole
// part longer than that stays whole, so that a large value never reads as
// a round one; a text that is not one number is left as it is.
#pragma once

#include <QString>

inline constexpr int kReadableDigits = 6;

QString ReadableNumber(const QString& text, int digits = kReadableDigits);
// Every number inside a line of text shortened so.
QString ReadableNumbers(const QString& line, int digits = kReadableDigits);
