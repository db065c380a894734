// SPDX-License-Identifier: GPL-3.0-or-later
// Another run's lock on a folder, held by the test for as long as the
// object lives, so that a run into that folder has to wait for it.
#pragma once

#include <string>

#include "shared/base/runerrors.h"
#include "shared/io/folderlock.h"

class HeldFolder {
 public:
  explicit HeldFolder(const std::string& folder) {
    try {
      lock_ = LockFolder(folder, folder, 0, nullptr);
    } catch (const RunError&) {
      // Not held: the test says so through Held().
    }
  }
  ~HeldFolder() { UnlockFolder(lock_); }
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;

  bool Held() const { return lock_.file >= 0; }

 private:
  FolderLock lock_;
};
