// SPDX-License-Identifier: GPL-3.0-or-later
#include "dataload.h"

#include "datacheck.h"

std::optional<std::string> CharacterCheckRefusal(const std::string& path, int32_t& fileCheckCode) {
  CheckDataFile(path, fileCheckCode);
  if (fileCheckCode == 0) return std::nullopt;
  return kInvalidDataFileMessage;
}
