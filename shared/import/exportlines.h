// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a spreadsheet export, read piece by piece: a line ends at
// LF, at CR LF or at a CR alone (an old Mac export), and no more than one
// line and one piece of the file are held at a time.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

class ExportLines {
 public:
  // The lines of a text in memory.
  explicit ExportLines(std::string text);
  // The lines of an open file, read from where it stands; the descriptor
  // stays the caller's.
  explicit ExportLines(int fd);
  ~ExportLines();
  ExportLines(const ExportLines&) = delete;
  ExportLines& operator=(const ExportLines&) = delete;

  // The next line without its end; false at the end of the text. A line
  // longer than kMaxLineBytes stops the reading: false, with TooLong().
  bool Next(std::string& line);
  bool TooLong() const { return tooLong_; }
  int LineNumber() const { return lineNumber_; }  // of the line Next gave last

  static constexpr size_t kMaxLineBytes = size_t{1} << 20;

 private:
  bool Fill();  // the next piece of the file; false at its end

  int fd_ = -1;
  std::string buffer_;
  size_t pos_ = 0;
  bool atEnd_ = false;
  bool tooLong_ = false;
  bool afterCr_ = false;  // the last line ended at a CR: a LF first is its end too
  int lineNumber_ = 0;
};
