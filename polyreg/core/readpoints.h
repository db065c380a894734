// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "polyreg/core/polystate.h"

// Loads the (x, y) points of a point file into X and Y, in file order, and
// stores their number in pointCount; XText and YText receive the numbers'
// tokens. Lines of blanks hold no point. Entries
// beyond the file's points keep their values. On an error pointCount is
// left unchanged; the points of the lines before the failing one stay
// stored. A file without a point is refused with InputOutputError 100.
void ReadPoints(const std::string& fileName, int32_t& pointCount, PointArray& X, PointArray& Y,
                TokenArray& XText, TokenArray& YText);
