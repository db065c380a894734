#include <cerrno>

#include "fileopen.h"
#include "numberformats.h"
#include "runerrors.h"
#include "textfile.h"

namespace {

constexpr int kFileNotOpen = 103;

}  // namespace

TextFileWriter::TextFileWriter(const std::string& fileName) {
  if (fileName.empty()) throw InputOutputError(3);
  file_ = std::fopen(fileName.c_str(), "wbe");
  if (file_ == nullptr) throw InputOutputError(IoCodeFromErrno(errno));
}

TextFileWriter::~TextFileWriter() {
  if (file_ != nullptr) std::fclose(file_);
}

void TextFileWriter::Put(const std::string& text) {
  if (file_ == nullptr) throw InputOutputError(kFileNotOpen);
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size())
    throw InputOutputError(IoCodeFromErrno(errno));
}

void TextFileWriter::Close() {
  if (file_ == nullptr) return;
  int flushed = std::fflush(file_);
  int flushError = errno;
  int closed = std::fclose(file_);
  int closeError = errno;
  file_ = nullptr;
  if (flushed != 0) throw InputOutputError(IoCodeFromErrno(flushError));
  if (closed != 0) throw InputOutputError(IoCodeFromErrno(closeError));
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
}
