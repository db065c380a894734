// The byte search at the heart of the character check. A "plain" byte is one
// the check passes without looking at its neighbours: an allowed symbol, a
// line feed or a carriage return. Every other byte either ends the text (a
// code 26 where a line begins) or makes the file invalid, so the check only
// has to find the first byte that is not plain.
#pragma once

#include <cstddef>

// Index of the first byte of [bytes, bytes + count) that is not plain, or
// count when they all are. Uses the widest scan the processor offers.
size_t FindNonPlainByte(const unsigned char* bytes, size_t count);

// The two scans it chooses from, for the tests: plain C++ for every x86-64,
// and AVX2, to be called only when CpuHasAvx2() says yes.
size_t FindNonPlainByteGeneric(const unsigned char* bytes, size_t count);
size_t FindNonPlainByteAvx2(const unsigned char* bytes, size_t count);
bool CpuHasAvx2();
