// SPDX-License-Identifier: GPL-3.0-or-later
// Opening files by name, with the system's refusals turned into the
// InputOutputError codes of the text-file layer. Only regular files are
// read or replaced: a device, a pipe or a socket is refused at once, and is
// never opened in a way that could wait for another process.
#pragma once

#include <sys/stat.h>

#include <string>

#include "shared/base/runerrors.h"

// The InputOutputError for an errno value: the table's message for the
// values it lists, "I/O error N" for every other; the line under it says
// what the system's reason means, a file-size limit (EFBIG) and a loop of
// links (ELOOP) among them.
InputOutputError ErrorFromErrno(int err);

// Refuses what is not a regular file: a folder with InputOutputError 5
// (its line saying that it is a folder),
// any other kind with FileRefusedError.
void RefuseKind(const struct stat& info, const std::string& fileName);

// Opens an existing regular file for reading and returns its descriptor; a
// missing file, a refused one, a bad name or a folder raises
// InputOutputError, any other kind of file FileRefusedError.
int OpenFileForReading(const std::string& fileName);
// The same for the last component of fileName in the open folder (the
// whole name when folder is AT_FDCWD); the messages name fileName.
int OpenFileForReadingIn(int folder, const std::string& fileName);

// Reads up to size bytes, retrying on interruption; 0 at the end of the
// file; a failed read raises InputOutputError.
long ReadFileBytes(int fd, unsigned char* buffer, unsigned long size);

// The whole of a regular file (opened as by OpenFileForReading).
std::string ReadRegularFile(const std::string& fileName);
// The whole of an open file, which it closes.
std::string ReadWholeFile(int fd);

// A write beyond the file-size limit fails with its error code (EFBIG)
// instead of ending the process. Called once at program start.
void IgnoreFileSizeSignal();

// What both programs tell the user about a file they will not use.
std::string NotRegularFileMessage(const std::string& fileName);
std::string DataFileIsReportMessage(const std::string& reportName);
