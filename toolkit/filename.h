// A file name between a window and the core: the core takes the bytes that
// the file system uses, the window shows them as text again.
#pragma once

#include <QFile>
#include <QString>
#include <string>

inline std::string FileNameBytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

inline QString ShownFileName(const std::string& bytes) {
  return QFile::decodeName(bytes.c_str());
}
