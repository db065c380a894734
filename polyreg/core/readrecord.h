// SPDX-License-Identifier: GPL-3.0-or-later
// One record of a point or result-table file.
#pragma once

#include <initializer_list>
#include <string>

#include "shared/base/nodeviation.h"
#include "shared/base/runerrors.h"
#include "shared/io/textfile.h"

// Whether the last slot of a record may hold kNoDeviationText.
enum class LastSlot { Number, NumberOrNone };

// Reads one number into each slot in turn, then skips the rest of the line.
// The caller forms the slots (and so checks their indices) before any number
// is read. A number that does not convert ends the record; its error is
// raised only once the line has been skipped, and its slot is left as it was.
// Each text slot given, in the same order, receives the number's token.
inline void ReadRecord(TextFileReader& f, std::initializer_list<long double*> slots,
                       LastSlot last = LastSlot::Number,
                       std::initializer_list<std::string*> texts = {}) {
  bool valid = true;
  auto text = texts.begin();
  for (long double* slot : slots) {
    long double value = 0;
    valid = f.TryReadReal(value);
    if (!valid && last == LastSlot::NumberOrNone && slot == *(slots.end() - 1) &&
        f.InvalidToken() == kNoDeviationText) {
      value = kNoDeviation;
      valid = true;
    }
    if (!valid) break;
    *slot = value;
    if (text != texts.end()) **text++ = f.LastToken();
  }
  f.SkipLine();
  if (!valid) throw f.InvalidNumberError();
}
