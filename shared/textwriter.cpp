#include <unistd.h>

#include <cerrno>

#include "fileopen.h"
#include "filereplace.h"
#include "numberformats.h"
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
    // The error that ended the writing is already on its way; the file
    // keeps the lines stored so far.
  }
  ::close(fd_);
  try {
    Publish();
  } catch (const InputOutputError&) {
    // As above: the first error is the one reported.
  }
}

void TextFileWriter::Publish() {
  PutReplacementInPlace(tempName_, fileName_);
}

// After a failed write of which the first `written` bytes of pending_ went
// out: the file keeps the complete lines among them and nothing more.
void TextFileWriter::CutBackToLastLine(size_t written) {
  const size_t lineEnd = written == 0 ? std::string::npos : pending_.rfind('\n', written - 1);
  const long long kept = lineEnd == std::string::npos ? 0 : static_cast<long long>(lineEnd) + 1;
  if (::ftruncate(fd_, stored_ + kept) != 0) {
    // Nothing more can be done about the file; the write's error is raised.
  }
  stored_ += kept;
  pending_.clear();
  lineStart_ = 0;
}

void TextFileWriter::Store(size_t count) {
  size_t done = 0;
  while (done < count) {
    ssize_t n = ::write(fd_, pending_.data() + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const InputOutputError error = n < 0 ? ErrorFromErrno(errno) : InputOutputError(101);
      CutBackToLastLine(done);
      throw error;
    }
    done += n;
  }
  stored_ += static_cast<long long>(count);
  pending_.erase(0, count);
  lineStart_ -= count;
}

void TextFileWriter::Put(const std::string& text) {
  if (fd_ < 0) throw InputOutputError(kFileNotOpen);
  pending_ += text;
}

void TextFileWriter::Close() {
  if (fd_ < 0) return;
  Store(pending_.size());
  const int fd = fd_;
  fd_ = -1;
  const int closed = ::close(fd);
  const int err = errno;
  Publish();
  if (closed != 0) throw ErrorFromErrno(err);
}

void TextFileWriter::WriteText(const std::string& text, int width) {
  Put(FormatTextWidth(text, width));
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
