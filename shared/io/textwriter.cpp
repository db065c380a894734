// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <cerrno>

#include "shared/base/runerrors.h"
#include "shared/io/fileopen.h"
#include "shared/io/filereplace.h"
#include "shared/io/replacementgroup.h"
#include "shared/io/textfile.h"
#include "shared/numbers/numberformats.h"

namespace {

constexpr int kFileNotOpen = 103;
// Whole lines are stored once this much text is waiting.
constexpr size_t kStoreThreshold = 65536;

}  // namespace

TextFileWriter::TextFileWriter(const std::string& fileName)
    : fileName_(fileName), group_(ReplacementGroup::For(fileName)) {
  if (fileName.empty()) throw InputOutputError(3);
  if (group_ != nullptr) {
    fd_ = group_->Create(fileName, tempName_);
  } else {
    RefuseUnreplaceable(fileName);
    fd_ = CreateReplacement(fileName, tempName_);
  }
}

TextFileWriter::~TextFileWriter() {
  if (fd_ < 0) return;
  // A file of a run's group that was not closed belongs to a run that
  // failed: it never takes the name.
  if (group_ != nullptr) failed_ = true;
  try {
    if (!failed_) {
      Store(lineStart_);  // an unfinished line is left out
      SyncFile(fd_);
    }
  } catch (const InputOutputError&) {
    // The error that ended the writing is already on its way; Finish
    // removes the new file, as the write failed.
    failed_ = true;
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
// file; a complete one takes the name, or waits in its run's group.
void TextFileWriter::Finish(bool closed) {
  const bool complete = !failed_ && closed;
  if (group_ != nullptr) {
    complete ? group_->Add(fileName_, tempName_) : group_->Discard(tempName_);
  } else if (complete) {
    PutReplacementInPlace(AT_FDCWD, tempName_, fileName_);
  } else {
    DiscardReplacement(AT_FDCWD, tempName_);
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
    // On the disk before it takes the name: after a power loss the name
    // holds this text or the earlier one, never an empty file.
    SyncFile(fd_);
  } catch (const InputOutputError&) {
    failed_ = true;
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
