// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/import/exportlines.h"

#include "shared/io/fileopen.h"

namespace {

constexpr size_t kPieceBytes = 65536;

}  // namespace

ExportLines::ExportLines(std::string text) : buffer_(std::move(text)), atEnd_(true) {}

ExportLines::ExportLines(int fd) : fd_(fd) {}

ExportLines::~ExportLines() = default;

bool ExportLines::Fill() {
  if (atEnd_) return false;
  buffer_.erase(0, pos_);
  pos_ = 0;
  const size_t kept = buffer_.size();
  buffer_.resize(kept + kPieceBytes);
  const long n =
      ReadFileBytes(fd_, reinterpret_cast<unsigned char*>(buffer_.data() + kept), kPieceBytes);
  buffer_.resize(kept + static_cast<size_t>(n));
  if (n == 0) atEnd_ = true;
  return n > 0;
}

bool ExportLines::Next(std::string& line) {
  if (tooLong_) return false;
  line.clear();
  for (;;) {
    if (pos_ == buffer_.size() && !Fill()) {
      afterCr_ = false;
      if (line.empty()) return false;
      ++lineNumber_;
      return true;
    }
    const char c = buffer_[pos_++];
    if (afterCr_) {
      afterCr_ = false;
      if (c == '\n') continue;  // the LF of a CR LF
    }
    if (c == '\n' || c == '\r') {
      afterCr_ = c == '\r';
      ++lineNumber_;
      return true;
    }
    line += c;
    if (line.size() > kMaxLineBytes) {
      tooLong_ = true;
      ++lineNumber_;
      return false;
    }
  }
}
