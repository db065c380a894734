// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a measurement table file: one determination per line, one
// parameter per column; the first line that holds numbers fixes the number
// of parameters. Lines of blanks hold no determination.
#pragma once

#include <cstdint>
#include <string>

#include "multireg/core/multistate.h"

// Overwrites rows 1 .. rowCount and columns 1 .. paramCount of table, and
// of texts with the cells' tokens; every other cell keeps its value. paramCount is stored as soon
// as the first line has been counted, rowCount only after the last row has been read, so a failed
// load leaves rowCount unchanged. A file without a number is refused with InputOutputError 100
// before anything is stored.
void ReadTable(const std::string& fileName, int32_t& rowCount, int32_t& paramCount,
               MultiMatrix& table, TokenMatrix& texts);
