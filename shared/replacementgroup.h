// SPDX-License-Identifier: GPL-3.0-or-later
// The report files of one run take their names together: each new file,
// once complete, waits for the others, and when a write of any of them
// fails, none replaces its earlier file. A run's files are never a new
// report beside an old table.
#pragma once

#include <string>
#include <utility>
#include <vector>

class ReplacementGroup {
 public:
  // The group is found by the writers of its files on this thread for as
  // long as it lives.
  explicit ReplacementGroup(std::vector<std::string> fileNames);
  // What is waiting takes its names unless a write failed: a run ended by
  // an error of its own keeps the files it completed, as a lone writer does.
  ~ReplacementGroup();
  ReplacementGroup(const ReplacementGroup&) = delete;
  ReplacementGroup& operator=(const ReplacementGroup&) = delete;

  // The group of this thread that fileName belongs to, or nullptr.
  static ReplacementGroup* For(const std::string& fileName);

  // The new file of fileName is complete (or ended by a run-time error that
  // is no failed write); once every file of the group is, all take their
  // names.
  void Add(const std::string& fileName, const std::string& newName);
  // A write failed: every new file of the group is removed, now and later.
  void WriteFailed();
  // What has been added takes its names, unless a write failed.
  void PutInPlace();

 private:
  void Discard();

  std::vector<std::string> fileNames_;
  std::vector<std::pair<std::string, std::string>> waiting_;  // file name, new file
  bool failed_ = false;
};
