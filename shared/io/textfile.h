// SPDX-License-Identifier: GPL-3.0-or-later
// Text files of 8-bit characters, open either for reading or for writing.
// Reading: a line ends at LF or at CR directly followed by LF; code 26 is
// the end of the text for number reading, line skipping and the end tests;
// a blank is any code from 0 to 32. Writing: every line ends with CR LF and
// numbers always use "." as the decimal point.
//
// Both classes close their file in the destructor, so a file is closed on
// every path, errors included. Text written before an error stays written.
// An operation on a file after Close raises InputOutputError 103.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "shared/base/runerrors.h"

class ReplacementGroup;

class TextFileReader {
 public:
  // Opens an existing file at its first character (InputOutputError 2 when
  // it does not exist, or the code of the system's refusal).
  explicit TextFileReader(const std::string& fileName);
  // Reads a file already open, and closes it.
  explicit TextFileReader(int openFile);
  ~TextFileReader();
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;

  // Next number; 0 at the end of the file; InputOutputError 106 for a token
  // that is not a number, a run of more than 64 non-blank characters
  // among them (read whole, never as several numbers).
  long double ReadReal();
  // As ReadReal, but an invalid token gives false instead of the error, so
  // that a caller can report it later (the token is consumed either way).
  bool TryReadReal(long double& value);
  // The text of the number last read; empty when it was the 0 at the end of
  // the file.
  const std::string& LastToken() const { return lastToken_; }
  void SkipLine();
  std::string ReadLineText();
  bool AtEnd();
  bool AtLineEnd();
  // At a code 26 that ended the text: the line it stands on, when anything
  // but blanks follows it (data the reading never saw); nothing otherwise.
  std::optional<int32_t> DataAfterEndOfText();
  // Passes blanks and line ends up to the next number or the end of the
  // text: lines that hold only blanks carry no data.
  void SkipBlankLines();
  // The tokens from here to the line end, as ReadReal takes them; the line
  // end is left unread.
  int32_t CountTokensOnLine();
  void Close();

  // The number of the line being read, counted from 1.
  int LineNumber() const { return line_; }
  // The error of the last token that did not convert, naming its line and
  // its text ("Linia 2: '1.5.2' nu este un numar.", "Linia 3: un numar are
  // peste 64 de caractere.").
  InputOutputError InvalidNumberError() const;
  // The text of the last token that did not convert.
  const std::string& InvalidToken() const { return invalidToken_; }

 private:
  int Peek();      // next byte, or -1 at the physical end of the file
  int PeekText();  // as Peek, but also -1 at a code 26
  void Advance() { ++pos_; }
  bool Fill();
  std::string ReadToken(bool& overLong);

  static constexpr size_t kBufferSize = 65536;
  // Passes the next character c, counting the line ends passed.
  void Pass(int c) {
    if (c == '\n') ++line_;
    Advance();
  }

  int fd_ = -1;
  size_t pos_ = 0;
  size_t len_ = 0;
  int line_ = 1;
  std::string invalidToken_;
  int invalidLine_ = 0;
  bool invalidOverLong_ = false;  // the run was longer than a number may be
  // On the heap: a reader lives on the stack of its caller.
  std::unique_ptr<unsigned char[]> buffer_;
  std::string lastToken_;
};

// The text goes to a new file beside the named one, which takes the name
// when the writer is closed or destroyed: a file of that name is replaced as
// a whole (a link under the name is replaced, never followed), and a process
// killed while writing leaves the earlier file as it was. A write that fails
// (a full disk, a file-size limit, a device error) removes the new file, and
// the name keeps its earlier file byte for byte. Each file is on the disk
// before it takes its name. The report files of a run (ReplacementGroup)
// take their names together, and only when the run succeeds.
class TextFileWriter {
 public:
  // Starts a new, empty file; the name keeps its earlier file until the
  // writer is closed or destroyed.
  // A folder or a special file under that name is refused before anything
  // is written.
  explicit TextFileWriter(const std::string& fileName);
  // A writer of no group ended by an error that is no failed write (an
  // arithmetic error of the run) stores its complete lines, and the file
  // takes the name; one of a group that was not closed is removed.
  ~TextFileWriter();
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  // A view, so that a literal stays one string in the program (lintian
  // reads a literal the compiler builds in pieces as misspelt words).
  void WriteText(std::string_view text, int width = 0);
  void WriteInteger(int value, int width = 0);
  void WriteRealWidth(long double value, int width);
  void WriteReal(long double value);
  void WriteFixed(long double value, int width, int decimals);
  void EndLine();
  // Stores all text written and closes the file; a failed write raises the
  // InputOutputError of the system's code (101 for a full disk).
  void Close();

 private:
  void Put(const std::string& text);
  void Store(size_t count);
  void Finish(bool closed);  // the new file takes the name, or is removed

  std::string fileName_;
  std::string tempName_;  // the new file until it takes fileName_
  int fd_ = -1;
  std::string pending_;      // complete lines not yet stored, then the current line
  size_t lineStart_ = 0;     // where the current line begins in pending_
  bool failed_ = false;      // a write failed: the new file never takes the name
  ReplacementGroup* group_;  // the run's files this one belongs to, or nullptr
};

// Open-by-name forms with the names the programs use.
inline void CloseTextFile(TextFileReader& f) {
  f.Close();
}
inline void CloseTextFile(TextFileWriter& f) {
  f.Close();
}
