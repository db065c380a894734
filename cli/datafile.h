// SPDX-License-Identifier: GPL-3.0-or-later
// The data file named on the command line. "-" (standard input),
// "/dev/stdin", and "/dev/fd/N" or "/proc/self/fd/N" of a descriptor regfit
// was started with (what a shell's <(...) passes) name a stream that can be
// read only once: it is read in full into a private temporary file, which
// is then checked and read like any other data file and goes when the
// command ends.
// Every other name is used as it is.
#pragma once

#include <cstddef>
#include <string>

// The most of a stream that is copied; a longer one is refused.
inline constexpr size_t kStreamCopyLimit = size_t{64} << 20;
std::string StreamTooLongMessage();

// The open descriptor that a stream operand names ("-", "/dev/stdin",
// "/dev/fd/N", "/proc/self/fd/N"), or -1 for the name of a file.
int StreamDescriptor(const std::string& operand);

class DataFileOperand {
 public:
  explicit DataFileOperand(const std::string& operand);
  ~DataFileOperand();
  DataFileOperand(const DataFileOperand&) = delete;
  DataFileOperand& operator=(const DataFileOperand&) = delete;

  // The name to check and read.
  const std::string& Path() const { return path_; }

 private:
  void CopyToTemporaryFile(int source);
  void Release();  // closes the copy, and removes it if it has a name

  std::string path_;
  int copyFd_ = -1;     // the copy, open until the command ends
  bool named_ = false;  // the copy has a name in the temporary folder
};
