// SPDX-License-Identifier: GPL-3.0-or-later
// The exclusive lock of a folder that runs writing into it take in turn.
//
// The lock is an open-file-description lock (fcntl F_OFD_SETLK) on a
// hidden file of the folder, ".regfit.lock", opened by each run itself:
// it belongs to that run alone, so siblings started under one
// `flock DIR ...`, or by a parent that keeps the folder open, still take
// turns, and a caller's flock neither blocks the run nor lets it in. The
// holder removes the file as it unlocks; a run that locked a file that is
// no longer under the name locks the new one.
//
// The folder is held open from the lock on, and every write, rename and
// removal of the run goes through that descriptor: a folder swapped for
// another (or for a link) during the wait is not the one written.
#pragma once

#include <functional>
#include <string>

struct FolderLock {
  int folder = -1;  // the folder, open; -1 when it cannot be opened
  int file = -1;    // the locked file; -1 when the folder takes no lock
};

// Locks folder, waiting while another run holds it: onWait is called
// about every 50 ms with the seconds waited and may end the wait (false),
// as does the time limit; both raise FolderBusyError. A folder that may be
// written but not read is refused (FileRefusedError). A folder that cannot
// be opened, or where no file can be made (read-only), comes back unlocked:
// the writes there meet their own errors. The messages name the folder as
// shown.
FolderLock LockFolder(const std::string& folder, const std::string& shown, double timeoutSeconds,
                      const std::function<bool(double waited)>& onWait);
// Unlocks and closes the folder.
void UnlockFolder(FolderLock& lock);

// The messages of a lock that could not be taken.
std::string FolderBusyMessage(const std::string& folder, double timeoutSeconds);
std::string FolderWaitCancelledMessage(const std::string& folder);
std::string UnreadableFolderMessage(const std::string& folder);
