// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file as a whole: the new text goes to a new file in the same
// folder, under a hidden name of its own, and takes the file's name only
// when it is complete and on the disk. A link under the name is replaced,
// never followed, and a process killed while writing leaves the earlier
// file as it was.
//
// The new files are named ".NAME~regfit-partial-XXXXXXXXXXXX": a mark no
// user writes, and a random part. Their writer holds an exclusive flock on
// each for as long as it lives, so that a cleanup never takes a file that a
// live run is still writing.
//
// Every name is taken relative to a folder descriptor (AT_FDCWD for a name
// taken as it stands), so that a run that holds its folder open writes into
// that folder even when its path comes to name another.
#pragma once

#include <fcntl.h>

#include <string>

// Refuses a name that is to be replaced by a new file but stands for a
// folder (InputOutputError 5) or a special file (FileRefusedError, naming
// it as shown). A missing name, a regular file and a symbolic link pass.
void RefuseUnreplaceable(int folder, const std::string& name, const std::string& shown);

// Creates the new, empty file that is to replace name, with the
// permissions of the regular file it replaces, returns its name in newName
// (in the same folder) and its descriptor for writing, locked; the system's
// refusal raises InputOutputError.
int CreateReplacement(int folder, const std::string& name, std::string& newName);

// A name of the new-file form beside name, not yet taken by any file.
std::string UnusedReplacementName(int folder, const std::string& name);

// The new file takes the name; the system's refusal raises
// InputOutputError, and the new file is removed.
void PutReplacementInPlace(int folder, const std::string& newName, const std::string& name);

// Removes a new file that is not to take the name.
void DiscardReplacement(int folder, const std::string& newName);

// Writes the file's data to the disk (fdatasync); the system's refusal
// raises InputOutputError.
void SyncFile(int fd);
// Writes the folder's names to the disk (fsync); as SyncFile. A file
// system that cannot sync a folder counts as synced.
void SyncFolder(int folder);

// Removes the new files of name that writers killed before they were put
// in place left behind: regular files that carry the mark and that no live
// writer holds. Any other file, a look-alike backup included, stays.
void RemoveLeftReplacements(int folder, const std::string& name);

// The forms for a name taken as it stands.
inline void RefuseUnreplaceable(const std::string& name) {
  RefuseUnreplaceable(AT_FDCWD, name, name);
}
inline int CreateReplacement(const std::string& name, std::string& newName) {
  return CreateReplacement(AT_FDCWD, name, newName);
}
