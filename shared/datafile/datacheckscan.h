// SPDX-License-Identifier: GPL-3.0-or-later
// The byte search at the heart of the character check. A "plain" byte is one
// the check passes without looking at its neighbours: an allowed symbol, a
// line feed or a carriage return. Every other byte either ends the text (a
// code 26 where a line begins) or makes the file invalid, so the check only
// has to find the first byte that is not plain.
#pragma once

#include <cstddef>

// Index of the first byte of [bytes, bytes + count) that is not plain, or
// count when they all are. Uses the widest scan the processor runs.
size_t FindNonPlainByte(const unsigned char* bytes, size_t count);

// Every scan goes through the bytes in steps of this many.
inline constexpr size_t kScanStepBytes = 64;

// The scans it chooses from: plain C++ for any processor, and two that
// need instructions beyond the x86-64 baseline, 16 and 32 bytes at a time.
enum class ByteScan { Generic, Ssse3, Avx2 };

bool ProcessorRuns(ByteScan scan);

// FindNonPlainByte with the given scan, which the processor must run.
size_t FindNonPlainByteWith(ByteScan scan, const unsigned char* bytes, size_t count);
