// Loading a measurement table file: one determination per line, one
// parameter per column; the first line fixes the number of parameters.
#pragma once

#include <cstdint>
#include <string>

#include "multireg/core/multistate.h"

// Overwrites rows 1 .. rowCount and columns 1 .. paramCount of table; every
// other cell keeps its value. paramCount is stored as soon as the first line
// has been counted, rowCount only after the last row has been read, so a
// failed load leaves rowCount unchanged.
void ReadTable(const std::string& fileName, int32_t& rowCount, int32_t& paramCount,
               MultiMatrix& table);
