// SPDX-License-Identifier: GPL-3.0-or-later
// The details of Qt's own file dialog in the program's language: sizes and
// dates in its locale's form, whatever the system's locale, and file types
// by the program's own names where the system describes them in English
// only.
#pragma once

#include <QString>
#include <span>

class QFileDialog;
class QFileInfo;

struct FileTypeName {
  const char* suffix;  // in lower case, without the dot
  const char* name;
};

struct FileDetailsTexts {
  const char* locale;   // sizes and dates in its form ("ro_RO")
  const char* oneByte;  // a size of one byte
  const char* bytes;    // %1: a size below a kibibyte
  const char* folder;
  const char* backup;  // a name ending in "~" or ".bak"
  std::span<const FileTypeName> types;
  const char* noSuffix;     // any other file without an extension
  const char* otherSuffix;  // %1: any other extension, in capitals
};

// Call after the dialog was told not to use the desktop's own dialog.
void ShowFileDetails(QFileDialog& dialog, const FileDetailsTexts& texts);

// The texts of the size, type and date columns for one entry.
QString FileSizeText(const QFileInfo& info, const FileDetailsTexts& texts);
QString FileTypeText(const QFileInfo& info, const FileDetailsTexts& texts);
QString FileDateText(const QFileInfo& info, const FileDetailsTexts& texts);
