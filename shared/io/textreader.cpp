// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <string>
#include <utility>

#include "shared/base/runerrors.h"
#include "shared/io/fileopen.h"
#include "shared/io/textfile.h"
#include "shared/numbers/realtoken.h"

namespace {

// Reads numbers and lines from a file descriptor through one buffer that Fill reloads when it is
// used up. Peek sees raw bytes, while PeekText also reports byte 26 as the end, and the methods
// built on PeekText stop there. A failed TryReadReal stores the token and its line, from which
// InvalidNumberError builds the message.
constexpr int kEndOfText = 26;
constexpr int kFileNotOpen = 103;

// The lower bound keeps the end marker -1 from counting as blank; otherwise SkipBlankLines would
// never stop at the end.
bool IsBlank(int c) {
  return c >= 0 && c <= 32;
}

}  // namespace

TextFileReader::TextFileReader(const std::string& fileName)
    : buffer_(std::make_unique_for_overwrite<unsigned char[]>(kBufferSize)) {
  fd_ = OpenFileForReading(fileName);
}

TextFileReader::TextFileReader(int openFile)
    : fd_(openFile), buffer_(std::make_unique_for_overwrite<unsigned char[]>(kBufferSize)) {}

TextFileReader::~TextFileReader() {
  if (fd_ >= 0) ::close(fd_);
}

void TextFileReader::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  // Emptying the buffer sends the next Peek to Fill, which throws 103, instead of serving leftover
  // bytes.
  pos_ = len_ = 0;
  line_ = 1;
}

bool TextFileReader::Fill() {
  if (fd_ < 0) throw InputOutputError(kFileNotOpen);
  pos_ = 0;
  len_ = static_cast<size_t>(ReadFileBytes(fd_, buffer_.get(), kBufferSize));
  return len_ > 0;
}

int TextFileReader::Peek() {
  if (pos_ < len_) return buffer_[pos_];
  return Fill() ? buffer_[pos_] : -1;
}

// Byte 26 is not consumed, so repeated calls keep reporting the end.
int TextFileReader::PeekText() {
  int c = Peek();
  return c == kEndOfText ? -1 : c;
}

// A run longer than a number may be is passed over whole (overLong), its
// first characters kept for the message.
std::string TextFileReader::ReadToken(bool& overLong) {
  std::string token;
  int c = PeekText();
  for (; c > 32 && token.size() < kMaxNumberLength; c = PeekText()) {
    token.push_back(static_cast<char>(c));
    Advance();
  }
  // A token of exactly kMaxNumberLength characters followed by a blank or the end is not too long.
  overLong = c > 32;
  for (; c > 32; c = PeekText()) Advance();
  return token;
}

// At the end of text this succeeds with 0 and an empty lastToken_; AtEnd tells that apart from a
// real 0.
bool TextFileReader::TryReadReal(long double& value) {
  SkipBlankLines();
  lastToken_.clear();
  if (PeekText() < 0) {
    value = 0;
    return true;
  }
  const int line = line_;
  bool overLong = false;
  std::string token = ReadToken(overLong);
  if (!overLong && ParseRealToken(token, value)) {
    lastToken_ = std::move(token);
    return true;
  }
  invalidToken_ = std::move(token);
  invalidLine_ = line;
  invalidOverLong_ = overLong;
  return false;
}

long double TextFileReader::ReadReal() {
  long double value = 0;
  if (!TryReadReal(value)) throw InvalidNumberError();
  return value;
}

InputOutputError TextFileReader::InvalidNumberError() const {
  const std::string place = "Linia " + std::to_string(invalidLine_) + ": ";
  if (invalidOverLong_) return InputOutputError(106, place + OverlongNumberText());
  return InputOutputError(106, place + "'" + QuotedToken(invalidToken_) + "' nu este un numar.");
}

void TextFileReader::SkipBlankLines() {
  for (int c = PeekText(); IsBlank(c); c = PeekText()) Pass(c);
}

// Consumes what it counts but leaves the LF: "12 7" gives 2, and an overlong run counts once.
int32_t TextFileReader::CountTokensOnLine() {
  int32_t count = 0;
  for (int c = PeekText(); c >= 0 && c != '\n'; c = PeekText()) {
    if (IsBlank(c)) {
      Advance();
    } else {
      bool overLong = false;
      ReadToken(overLong);
      ++count;
    }
  }
  return count;
}

void TextFileReader::SkipLine() {
  for (int c = PeekText(); c >= 0; c = PeekText()) {
    Pass(c);
    if (c == '\n') return;
  }
}

// Uses Peek, so byte 26 is kept as ordinary text here.
std::string TextFileReader::ReadLineText() {
  std::string line;
  for (int c = Peek(); c >= 0 && c != '\n'; c = Peek()) {
    // A CR is dropped; one directly before the LF is the line end, which the
    // next SkipLine passes all the same.
    if (c != '\r') line.push_back(static_cast<char>(c));
    Advance();
  }
  return line;
}

std::optional<int32_t> TextFileReader::DataAfterEndOfText() {
  if (Peek() != kEndOfText) return std::nullopt;
  // The line reported is that of the end mark, not of the data found after it.
  const int32_t line = line_;
  for (int c = Peek(); c >= 0; c = Peek()) {
    if (c > 32 && c != kEndOfText) return line;
    Advance();
  }
  return std::nullopt;
}

bool TextFileReader::AtEnd() {
  return PeekText() < 0;
}

bool TextFileReader::AtLineEnd() {
  for (int c = PeekText();; c = PeekText()) {
    // Must precede the blank test, since CR and LF are also at most 32 and would be passed over.
    if (c < 0 || c == '\r' || c == '\n') return true;
    if (!IsBlank(c)) return false;
    Pass(c);
  }
}
