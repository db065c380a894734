// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <cerrno>

#include "fileopen.h"
#include "filereplace.h"
#include "numberformats.h"
#include "replacementgroup.h"
#include "runerrors.h"
#include "textfile.h"

namespace {

constexpr int kFileNotOpen = 103;
// Whole lines are stored once this much text is waiting.
constexpr size_t kStoreThreshold = 65536;

}  // namespace

TextFileWriter::TextFileWriter(const std::string& fileName) : fileName_(fileName) {
  if (fileName.empty()) throw InputOutputError(3);
  RefuseUnreplaceable(fileName);
  fd_ = CreateReplacement(fileName, tempName_);
}

TextFileWriter::~TextFileWriter() {
  if (fd_ < 0) return;
  try {
    Store(lineStart_);  // an unfinished line is left out
  } catch (const InputOutputError&) {
    // The error that ended the writing is already on its way; Finish
    // removes the new file, as the write failed.
  }
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  try {
    Finish(closed);
  } catch (const InputOutputError&) {
    // As above: the first error is the one reported.
  }
}

// A file whose writing failed is removed, and the name keeps its earlier
// file; a complete one takes the name, or joins its run's other files.
void TextFileWriter::Finish(bool closed) {
  ReplacementGroup* group = ReplacementGroup::For(fileName_);
  if (failed_ || !closed) {
    DiscardReplacement(tempName_);
    if (group != nullptr) group->WriteFailed();
  } else if (group != nullptr) {
    group->Add(fileName_, tempName_);
  } else {
    PutReplacementInPlace(tempName_, fileName_);
  }
}

void TextFileWriter::Store(size_t count) {
  size_t done = 0;
  while (done < count) {
    ssize_t n = ::write(fd_, pending_.data() + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      pending_.clear();
      lineStart_ = 0;
      throw n < 0 ? ErrorFromErrno(errno) : InputOutputError(101);
    }
    done += n;
  }
  pending_.erase(0, count);
  lineStart_ -= count;
}

void TextFileWriter::Put(const std::string& text) {
  if (fd_ < 0) throw InputOutputError(kFileNotOpen);
  pending_ += text;
}

void TextFileWriter::Close() {
  if (fd_ < 0) return;
  try {
    Store(pending_.size());
  } catch (const InputOutputError&) {
    ::close(fd_);
    fd_ = -1;
    Finish(false);
    throw;
  }
  const int fd = fd_;
  fd_ = -1;
  const int closed = ::close(fd);
  const int err = errno;
  Finish(closed == 0);
  if (closed != 0) throw ErrorFromErrno(err);
}

void TextFileWriter::WriteText(std::string_view text, int width) {
  Put(FormatTextWidth(std::string(text), width));
}

void TextFileWriter::WriteInteger(int value, int width) {
  Put(FormatIntegerWidth(value, width));
}

void TextFileWriter::WriteRealWidth(long double value, int width) {
  Put(FormatRealWidth(value, width));
}

void TextFileWriter::WriteReal(long double value) {
  Put(FormatReal(value));
}

void TextFileWriter::WriteFixed(long double value, int width, int decimals) {
  Put(FormatFixed(value, width, decimals));
}

void TextFileWriter::EndLine() {
  Put("\r\n");
  lineStart_ = pending_.size();
  if (pending_.size() >= kStoreThreshold) Store(lineStart_);
}
