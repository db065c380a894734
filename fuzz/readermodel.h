// SPDX-License-Identifier: GPL-3.0-or-later
// A plain model of the text reader's rules, written from the rules alone
// and kept deliberately simple (one string, one position), against which
// the fuzz targets compare the real reader byte for byte.
#pragma once

#include <cstddef>
#include <string>

// What reading one number gives.
struct ModelNumber {
  enum Kind { Value, Invalid, OutOfRange } kind = Value;
  long double value = 0;  // the correctly rounded value of the token
};

class ReaderModel {
 public:
  explicit ReaderModel(std::string text) : text_(std::move(text)) {}

  ModelNumber ReadReal();
  void SkipLine();
  std::string ReadLineText();
  bool AtEnd() const { return PeekText() < 0; }
  bool AtLineEnd();
  // Lines of blanks carry no data: passes every blank, line ends included.
  void SkipBlankLines() {
    while (PeekText() >= 0 && PeekText() <= 32) ++pos_;
  }

 private:
  // The next byte; -1 at the physical end and at code 26.
  int PeekText() const;

  std::string text_;
  size_t pos_ = 0;
};

// The value of a token of at most 64 non-blank characters.
ModelNumber TokenValue(const std::string& token);

// Whether the reader's result for a number agrees with the model's value:
// equal up to the rounding of a digit-by-digit accumulation.
bool SameNumber(long double got, long double expected);
