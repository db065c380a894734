// SPDX-License-Identifier: GPL-3.0-or-later
// The record a run leaves in its folder while its report files take their
// names: which names are being replaced, by which new files, and where the
// earlier files are kept meanwhile. A run killed between the renames leaves
// it behind, and the next run into the folder puts the earlier files back
// from it, so that the pair never mixes two runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct ReplacedFile {
  std::string name;     // the report's name within the folder
  std::string newName;  // the new file that takes it
  std::string kept;     // a second name of the earlier file; empty when there was none
  std::string shown;    // the name as the run's messages give it (not recorded)
};

// Writes the record, whole or not at all; it reaches the disk with the next
// sync of the folder (InputOutputError when the system refuses).
void WriteReplacementRecord(int folder, const std::vector<ReplacedFile>& files);
// The renames are over, or undone.
void RemoveReplacementRecord(int folder);

// Puts back the earlier files of an interrupted replacement, when the
// folder holds a record of one, and returns the one Romanian line that
// tells the user; nothing when there was none, or when every new file had
// taken its name (the record of a complete replacement is only cleared).
std::optional<std::string> RepairInterruptedReplacement(int folder);

// The lines of a repair, for the names replaced.
std::string RepairedPairNotice(const std::vector<std::string>& names);
std::string UnrepairedPairNotice(const std::vector<std::string>& names);
