// SPDX-License-Identifier: GPL-3.0-or-later
#include "dataload.h"

#include "datacheck.h"
#include "datalines.h"
#include "loadtexts.h"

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
