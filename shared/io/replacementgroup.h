// SPDX-License-Identifier: GPL-3.0-or-later
// The report files of one run take their names together or not at all.
// Each new file, once complete and on the disk, waits for the run to say
// that it succeeded (Commit); a run that ends in any other way, by an error
// of a write, of its computation or of anything else, leaves every earlier
// report as it was and removes the new files.
//
// Commit keeps a second name of each earlier report (a hard link) before
// the first rename, and a record of the replacement in the folder; if a
// rename or the sync of the folder fails, the earlier reports take their
// names back, byte for byte. A run killed between the renames leaves the
// record, from which the next run puts the earlier reports back
// (RepairInterruptedReplacement).
#pragma once

#include <string>
#include <vector>

#include "shared/io/replacementrecord.h"

class ReplacementGroup {
 public:
  // fileNames as the writers name them; folder the descriptor of their
  // folder, in which each is taken by its last component, or AT_FDCWD to
  // take them as they stand. The group is found by the writers of its files
  // on this thread for as long as it lives, and outlives them.
  ReplacementGroup(int folder, std::vector<std::string> fileNames);
  // Removes every new file that was not committed.
  ~ReplacementGroup();
  ReplacementGroup(const ReplacementGroup&) = delete;
  ReplacementGroup& operator=(const ReplacementGroup&) = delete;

  // The group of this thread that fileName belongs to, or nullptr.
  static ReplacementGroup* For(const std::string& fileName);

  // Refuses a folder or a special file under fileName, then creates its new
  // file in the group's folder: its descriptor, and its name for Add.
  int Create(const std::string& fileName, std::string& newName);
  // The new file of fileName is complete and on the disk.
  void Add(const std::string& fileName, const std::string& newName);
  // The new file is not to take the name.
  void Discard(const std::string& newName);
  // The run succeeded: every file added takes its name, or, when the
  // system refuses a step, none does and the error is raised.
  void Commit();

 private:
  std::string Local(const std::string& fileName) const;
  void KeepEarlier(ReplacedFile& file);
  void Replace(std::vector<ReplacedFile>& files);
  void PutBack(const std::vector<ReplacedFile>& files, size_t replaced);
  void RemoveAll(const std::vector<ReplacedFile>& files);

  int folder_;
  std::vector<std::string> fileNames_;
  std::vector<std::string> created_;   // new files not yet added or discarded
  std::vector<ReplacedFile> waiting_;  // complete new files
};
