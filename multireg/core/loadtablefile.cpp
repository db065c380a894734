// SPDX-License-Identifier: GPL-3.0-or-later
#include "multireg/core/loadtablefile.h"

#include <memory>

#include "multireg/core/readtable.h"
#include "shared/datafile/columnnames.h"
#include "shared/datafile/datalines.h"
#include "shared/datafile/loadtexts.h"

namespace {

// The table of a file read through the file's end, or none of it. The
// copies are on the heap: they are too large for a small stack.
void ReadWholeTable(MultiState& state) {
  int32_t rows = state.RowCount;
  int32_t params = state.ParamCount;
  const auto table = std::make_unique<MultiMatrix>(state.DataTable);
  const auto texts = std::make_unique<TokenMatrix>(state.DataText);
  ReadTable(state.DataFileName, rows, params, *table, *texts);
  state.RowCount = rows;
  state.ParamCount = params;
  state.DataTable = *table;
  state.DataText = std::move(*texts);
  // The columns' names, where an import left them beside the file.
  state.ColumnNames = ReadColumnNames(state.DataFileName, params);
}

}  // namespace

DataFileLoad LoadTableFile(const std::string& path, MultiState& state) {
  state.DataFileName = path;
  DataFileLoad load;
  load.Refusal = CharacterCheckRefusal(state.DataFileName, state.FileCheckCode);
  if (load.Refusal) return load;
  ReadWholeTable(state);
  // Determinations taken across lines of another count than the first
  // line's are loaded as the reading has them, with a word on the first.
  if (const std::optional<UnevenLine> uneven = FindUnevenLine(state.DataFileName, 0)) {
    load.Warnings.push_back(UnevenTableLineWarning(uneven->uneven.line, uneven->uneven.count,
                                                   uneven->first.line, uneven->first.count));
  }
  AddEndOfTextWarning(state.DataFileName, load);
  return load;
}
