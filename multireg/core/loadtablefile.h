// SPDX-License-Identifier: GPL-3.0-or-later
// File selection in multireg, as every front end runs it: the file's name
// stored, the character check, the table read, and the warning on a line
// whose count of numbers differs from the first line's.
#pragma once

#include <string>

#include "multireg/core/multistate.h"
#include "shared/datafile/dataload.h"

// Stores path in state.DataFileName (kept when the file is refused) and the
// check's verdict in state.FileCheckCode. RowCount, ParamCount, the cells
// and their tokens are taken only once the whole file has been read, so
// that a failed load mixes nothing into them.
DataFileLoad LoadTableFile(const std::string& path, MultiState& state);
