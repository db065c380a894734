// SPDX-License-Identifier: GPL-3.0-or-later
// The exclusive lock of a folder, taken on the folder itself, so that
// nothing is added to it and no name in it can be planted to turn the lock.
#pragma once

#include <functional>
#include <string>

struct FolderLock {
  int fd = -1;        // -1: the folder is not locked (missing, or no locks there)
  bool owned = true;  // false: a descriptor this process inherited already held it
};

// Locks folder, waiting while another process holds it: onWait is called
// about every 50 ms with the seconds waited and may end the wait (false),
// as does the time limit; both raise FolderBusyError. A folder that may be
// written but not read is refused (FileRefusedError). A lock that this
// process inherited from the one that started it (`flock DIR regfit ...`)
// is recognised and used. The messages name the folder as shown.
FolderLock LockFolder(const std::string& folder, const std::string& shown, double timeoutSeconds,
                      const std::function<bool(double waited)>& onWait);

// The messages of a lock that could not be taken.
std::string FolderBusyMessage(const std::string& folder, double timeoutSeconds);
std::string FolderWaitCancelledMessage(const std::string& folder);
std::string UnreadableFolderMessage(const std::string& folder);
