// SPDX-License-Identifier: GPL-3.0-or-later
// The data files that once made the programs show a wrong number as right,
// read from the folder REPRO_DIR beside the project at run time; a test
// writes them into its own folder, since a run writes its reports beside
// the data file.
#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

// The bytes of the file, or nothing when the folder is not there.
inline std::optional<std::string> ReproFile(const std::string& name) {
  std::ifstream in(std::string(REPRO_DIR) + "/" + name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}
