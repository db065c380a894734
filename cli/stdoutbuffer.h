// SPDX-License-Identifier: GPL-3.0-or-later
// Standard output with every write checked: std::cout's text is kept here
// and written to descriptor 1 at each flush; the first failed write is
// remembered with the system's code, and nothing more is written after it.
#pragma once

#include <streambuf>
#include <string>

class StdoutBuffer : public std::streambuf {
 public:
  StdoutBuffer();   // takes over std::cout
  ~StdoutBuffer();  // gives it back, unflushed text dropped
  StdoutBuffer(const StdoutBuffer&) = delete;
  StdoutBuffer& operator=(const StdoutBuffer&) = delete;

  // Writes out what is kept; the errno of the first failed write, or 0.
  int Flush();

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  std::string pending_;
  int error_ = 0;
  std::streambuf* previous_;
};
