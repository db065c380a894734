// SPDX-License-Identifier: GPL-3.0-or-later
#include "replacementgroup.h"

#include <algorithm>

#include "filereplace.h"
#include "runerrors.h"

namespace {

// The windows and regfit run one report run at a time on one thread; a
// group nested in another takes precedence while it lives.
thread_local std::vector<ReplacementGroup*> activeGroups;

}  // namespace

ReplacementGroup::ReplacementGroup(std::vector<std::string> fileNames)
    : fileNames_(std::move(fileNames)) {
  activeGroups.push_back(this);
}

ReplacementGroup::~ReplacementGroup() {
  std::erase(activeGroups, this);
  try {
    PutInPlace();
  } catch (const RunError&) {
    // Only reached while another error is on its way: that one is reported.
  }
  Discard();
}

ReplacementGroup* ReplacementGroup::For(const std::string& fileName) {
  for (auto it = activeGroups.rbegin(); it != activeGroups.rend(); ++it) {
    const std::vector<std::string>& names = (*it)->fileNames_;
    if (std::find(names.begin(), names.end(), fileName) != names.end()) return *it;
  }
  return nullptr;
}

void ReplacementGroup::Add(const std::string& fileName, const std::string& newName) {
  if (failed_) {
    DiscardReplacement(newName);
    return;
  }
  waiting_.emplace_back(fileName, newName);
  const bool complete = std::all_of(fileNames_.begin(), fileNames_.end(), [&](const auto& name) {
    return std::any_of(waiting_.begin(), waiting_.end(),
                       [&](const auto& added) { return added.first == name; });
  });
  if (complete) PutInPlace();
}

void ReplacementGroup::WriteFailed() {
  failed_ = true;
  Discard();
}

void ReplacementGroup::PutInPlace() {
  if (failed_) return Discard();
  while (!waiting_.empty()) {
    const auto [fileName, newName] = waiting_.front();
    waiting_.erase(waiting_.begin());
    try {
      PutReplacementInPlace(newName, fileName);
    } catch (const RunError&) {
      WriteFailed();  // the others stay out too
      throw;
    }
  }
}

void ReplacementGroup::Discard() {
  for (const auto& added : waiting_) DiscardReplacement(added.second);
  waiting_.clear();
}
