// SPDX-License-Identifier: GPL-3.0-or-later
#include "polyreg/core/loadpointfile.h"

#include <utility>

#include "polyreg/core/readpoints.h"
#include "shared/datafile/datalines.h"
#include "shared/datafile/loadtexts.h"

namespace {

// The points of a file read through the file's end, or none at all.
void ReadWholePoints(PolyState& state) {
  int32_t count = state.PointCount;
  PointArray x = state.XData;
  PointArray y = state.YData;
  TokenArray xText = state.XText;
  TokenArray yText = state.YText;
  ReadPoints(state.DataFileName, count, x, y, xText, yText);
  state.PointCount = count;
  state.XData = x;
  state.YData = y;
  state.XText = std::move(xText);
  state.YText = std::move(yText);
}

}  // namespace

DataFileLoad LoadPointFile(const std::string& path, PolyState& state) {
  state.DataFileName = path;
  DataFileLoad load;
  load.Refusal = CharacterCheckRefusal(state.DataFileName, state.FileCheckCode);
  if (load.Refusal) return load;
  ReadWholePoints(state);
  // Points taken across lines of other than two numbers are loaded as the
  // reading has them, with a word on the first such line.
  if (const std::optional<UnevenLine> uneven = FindUnevenLine(state.DataFileName, 2)) {
    load.Warnings.push_back(UnevenPointLineWarning(uneven->uneven.line, uneven->uneven.count));
  }
  AddEndOfTextWarning(state.DataFileName, load);
  return load;
}
