// SPDX-License-Identifier: GPL-3.0-or-later
// The character check every data file passes before it is read: each
// character of each line must be a digit, a blank, "+", "-" or ".".
#pragma once

#include <cstddef>
#include <string>

// A file up to the size of one mapped window (kCheckWindowBytes) is read in
// pieces of this size: small enough to stay in the processor's second-level
// cache between the system copying it in and the scan reading it.
inline constexpr size_t kCheckReadBytes = size_t{128} << 10;

// A larger file is scanned in parts at once, one thread each, a part for
// every this many bytes up to kCheckThreads parts, split at window bounds.
inline constexpr size_t kCheckPartMinBytes = size_t{8} << 20;
inline constexpr long kCheckThreads = 4;

// verdict: 0 when the file is valid, non-zero at the first other character.
// Not written when the file cannot be opened (InputOutputError).
void CheckDataFile(const std::string& path, int& verdict);

// The same check on an open stream (a pipe, standard input), read once from
// where it stands and only as far as the verdict needs; false, with the
// verdict unwritten, when the stream goes on valid beyond limit bytes.
bool CheckDataStream(int fd, size_t limit, int& verdict);

// What both programs tell the user about a file that fails the check.
inline constexpr const char* kInvalidDataFileMessage =
    "Fisierul introdus nu este valid. ATENTIE - pentru crearea fiserului folositi doar "
    "simbolurile: \"0\",.., \"9\", spatiu, \"+\", \"-\" si \".\".";
