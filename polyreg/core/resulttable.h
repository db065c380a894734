// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "polyreg/core/polystate.h"
#include "shared/io/textfile.h"

// Reads a result table back, one line per point: x, y, computed y and
// deviation into TabX, TabY, TabYc and TabDev. The values carry the
// precision of the text; a deviation written as "-" (a measured y of 0)
// reads as a NaN. count receives the number of lines read.
void ReadResultTable(const std::string& fileName, int32_t& count, PointArray& TabX,
                     PointArray& TabY, PointArray& TabYc, PointArray& TabDev);
// The same from a table file already open, which it reads to the end.
void ReadResultTable(TextFileReader& table, int32_t& count, PointArray& TabX, PointArray& TabY,
                     PointArray& TabYc, PointArray& TabDev);
