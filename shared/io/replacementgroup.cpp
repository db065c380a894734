// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/io/replacementgroup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "shared/base/runerrors.h"
#include "shared/io/fileopen.h"
#include "shared/io/filereplace.h"

namespace {

// The windows and regfit run one report run at a time on one thread; a
// group nested in another takes precedence while it lives.
thread_local std::vector<ReplacementGroup*> activeGroups;

// File systems without hard links (FAT on a memory stick): the earlier
// file is moved aside instead, just before its name is taken.
bool NoHardLinks(int err) {
  return err == EPERM || err == EOPNOTSUPP || err == EMLINK || err == ENOSYS;
}

}  // namespace

ReplacementGroup::ReplacementGroup(int folder, std::vector<std::string> fileNames)
    : folder_(folder), fileNames_(std::move(fileNames)) {
  activeGroups.push_back(this);
}

ReplacementGroup::~ReplacementGroup() {
  std::erase(activeGroups, this);
  for (const std::string& name : created_) DiscardReplacement(folder_, name);
  for (const ReplacedFile& file : waiting_) DiscardReplacement(folder_, file.newName);
}

ReplacementGroup* ReplacementGroup::For(const std::string& fileName) {
  for (auto it = activeGroups.rbegin(); it != activeGroups.rend(); ++it) {
    const std::vector<std::string>& names = (*it)->fileNames_;
    if (std::find(names.begin(), names.end(), fileName) != names.end()) return *it;
  }
  return nullptr;
}

std::string ReplacementGroup::Local(const std::string& fileName) const {
  if (folder_ == AT_FDCWD) return fileName;
  return std::filesystem::path(fileName).filename().string();
}

int ReplacementGroup::Create(const std::string& fileName, std::string& newName) {
  RefuseUnreplaceable(folder_, Local(fileName), fileName);
  int fd = -1;
  try {
    fd = CreateReplacement(folder_, Local(fileName), newName);
  } catch (const InputOutputError& e) {
    // The folder is open, so it exists: a name that cannot be made there
    // means that it takes no new files (/proc, /sys).
    if (e.code() != 2 || folder_ == AT_FDCWD) throw;
    const std::string folder = std::filesystem::path(fileName).parent_path().string();
    std::string detail = "Folderul \"";
    detail += folder.empty() ? "." : folder;
    detail += "\" nu primeste fisiere noi.";
    throw e.Retold(detail);
  }
  created_.push_back(newName);
  return fd;
}

void ReplacementGroup::Add(const std::string& fileName, const std::string& newName) {
  std::erase(created_, newName);
  waiting_.push_back({Local(fileName), newName, {}, fileName});
}

void ReplacementGroup::Discard(const std::string& newName) {
  std::erase(created_, newName);
  DiscardReplacement(folder_, newName);
}

void ReplacementGroup::Commit() {
  std::vector<ReplacedFile> files = std::move(waiting_);
  waiting_.clear();
  try {
    for (ReplacedFile& file : files) KeepEarlier(file);
    // Names taken as they stand may lie in any folder: no record for them.
    if (folder_ != AT_FDCWD) WriteReplacementRecord(folder_, files);
    SyncFolder(folder_);
  } catch (const RunError&) {
    RemoveAll(files);
    throw;
  }
  Replace(files);
  if (folder_ != AT_FDCWD) RemoveReplacementRecord(folder_);
  // Not synced: a record that outlives a power loss names new files that
  // all took their names, and the next run only clears it away.
  for (const ReplacedFile& file : files) {
    if (!file.kept.empty()) ::unlinkat(folder_, file.kept.c_str(), 0);
  }
}

// A second name of the earlier file, which keeps it whatever the renames do.
void ReplacementGroup::KeepEarlier(ReplacedFile& file) {
  struct stat info;
  if (::fstatat(folder_, file.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return;
  // What came under the name while the run wrote (a pipe, a folder) is
  // refused as it would have been before.
  if (!S_ISLNK(info.st_mode)) RefuseKind(info, file.shown);
  file.kept = UnusedReplacementName(folder_, file.name);
  if (::linkat(folder_, file.name.c_str(), folder_, file.kept.c_str(), 0) == 0) return;
  if (!NoHardLinks(errno)) {
    const int err = errno;
    file.kept.clear();
    throw ErrorFromErrno(err);
  }
}

void ReplacementGroup::Replace(std::vector<ReplacedFile>& files) {
  size_t replaced = 0;
  try {
    for (; replaced < files.size(); ++replaced) {
      const ReplacedFile& file = files[replaced];
      struct stat kept;
      const bool linked = !file.kept.empty() &&
                          ::fstatat(folder_, file.kept.c_str(), &kept, AT_SYMLINK_NOFOLLOW) == 0;
      if (!file.kept.empty() && !linked &&
          ::renameat(folder_, file.name.c_str(), folder_, file.kept.c_str()) != 0) {
        throw ErrorFromErrno(errno);
      }
      if (::renameat(folder_, file.newName.c_str(), folder_, file.name.c_str()) != 0) {
        const int err = errno;
        ++replaced;  // an earlier file moved aside goes back too
        throw ErrorFromErrno(err);
      }
    }
    SyncFolder(folder_);
  } catch (const RunError&) {
    PutBack(files, replaced);
    RemoveAll(files);
    throw;
  }
}

void ReplacementGroup::PutBack(const std::vector<ReplacedFile>& files, size_t replaced) {
  for (size_t i = replaced; i-- > 0;) {
    const ReplacedFile& file = files[i];
    struct stat info;
    if (!file.kept.empty()) {
      ::renameat(folder_, file.kept.c_str(), folder_, file.name.c_str());
    } else if (::fstatat(folder_, file.newName.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
      ::unlinkat(folder_, file.name.c_str(), 0);  // there was none, and the new one took it
    }
  }
}

void ReplacementGroup::RemoveAll(const std::vector<ReplacedFile>& files) {
  for (const ReplacedFile& file : files) {
    DiscardReplacement(folder_, file.newName);
    if (!file.kept.empty()) ::unlinkat(folder_, file.kept.c_str(), 0);
  }
  if (folder_ != AT_FDCWD) RemoveReplacementRecord(folder_);
  try {
    SyncFolder(folder_);
  } catch (const RunError&) {
    // The error that ended the run is the one reported.
  }
}
