// SPDX-License-Identifier: GPL-3.0-or-later
// File selection in polyreg, as every front end runs it: the file's name
// stored, the character check, the points read, and the warning on a line
// of other than the two numbers of a point.
#pragma once

#include <string>

#include "polyreg/core/polystate.h"
#include "shared/datafile/dataload.h"

// Stores path in state.DataFileName (kept when the file is refused) and the
// check's verdict in state.FileCheckCode. The points, their tokens and
// PointCount are taken only once the whole file has been read, so that a
// failed load mixes nothing into them.
DataFileLoad LoadPointFile(const std::string& path, PolyState& state);
