// SPDX-License-Identifier: GPL-3.0-or-later
// The wide byte scans of the character check, for x86-64 processors that
// have the instructions (the caller asks the processor first).
#pragma once

#include <cstddef>

#include "shared/datafile/datacheckscan.h"

// Skip whole steps of plain bytes: the index of the first byte that is not
// plain, or of the first step that does not fit in count.
size_t SkipPlainStepsSsse3(const unsigned char* bytes, size_t count);
size_t SkipPlainStepsAvx2(const unsigned char* bytes, size_t count);
