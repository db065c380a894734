// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/datafile/dataload.h"

#include "shared/datafile/datacheck.h"
#include "shared/datafile/datalines.h"
#include "shared/datafile/loadtexts.h"

void AddEndOfTextWarning(const std::string& path, DataFileLoad& load) {
  if (const std::optional<int32_t> line = FindDataAfterEndOfText(path)) {
    load.Warnings.push_back(DataAfterCtrlZWarning(*line));
  }
}

std::optional<std::string> CharacterCheckRefusal(const std::string& path, int32_t& fileCheckCode) {
  CheckDataFile(path, fileCheckCode);
  if (fileCheckCode == 0) return std::nullopt;
  return kInvalidDataFileMessage;
}
