// Opening files by name, with the system's refusals turned into the
// InputOutputError codes of the text-file layer.
#pragma once

#include <string>

// The InputOutputError code for an errno value.
int IoCodeFromErrno(int err);

// Opens an existing file for reading and returns its descriptor; a missing
// file, a refused one, a bad name or a folder raises InputOutputError.
int OpenFileForReading(const std::string& fileName);

// Reads up to size bytes, retrying on interruption; 0 at the end of the
// file; a failed read raises InputOutputError.
long ReadFileBytes(int fd, unsigned char* buffer, unsigned long size);
