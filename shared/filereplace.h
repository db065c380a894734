// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file as a whole: the new text goes to a new file in the same
// folder, under a hidden name of its own, and takes the file's name only
// when it is complete. A link under the name is replaced, never followed,
// and a process killed while writing leaves the earlier file as it was.
//
// The new files are named ".NAME~regfit-partial-XXXXXXXXXXXX": a mark no
// user writes, and a random part. Their writer holds an exclusive flock on
// each for as long as it lives, so that a cleanup never takes a file that a
// live run is still writing.
#pragma once

#include <string>

// Refuses a name that is to be replaced by a new file but stands for a
// folder (InputOutputError 5) or a special file (FileRefusedError). A
// missing name, a regular file and a symbolic link pass.
void RefuseUnreplaceable(const std::string& fileName);

// Creates the new, empty file that is to replace fileName, with the
// permissions of the regular file it replaces, returns its name in newName
// and its descriptor for writing, locked; the system's refusal raises
// InputOutputError.
int CreateReplacement(const std::string& fileName, std::string& newName);

// The new file takes the name; the system's refusal raises
// InputOutputError, and the new file is removed.
void PutReplacementInPlace(const std::string& newName, const std::string& fileName);

// Removes a new file that is not to take the name (its writing failed).
void DiscardReplacement(const std::string& newName);

// Removes the new files of fileName that writers killed before they were
// put in place left behind: regular files that carry the mark and that no
// live writer holds. Any other file, a look-alike backup included, stays.
void RemoveLeftReplacements(const std::string& fileName);
