// SPDX-License-Identifier: GPL-3.0-or-later
// A file name between a window and the core: the core takes the bytes that
// the file system uses, the window shows them as text again. A name whose
// bytes are not UTF-8 reaches the window with each stray byte decoded as
// U+FFFD (the mark "�" it shows), which no longer names the file; it is
// found again by the bytes of the one entry of its folder that shows so.
#pragma once

#include <QFile>
#include <QString>
#include <string>

std::string FileNameBytes(const QString& path);

inline QString ShownFileName(const std::string& bytes) {
  return QFile::decodeName(bytes.c_str());
}
