// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/files/filename.h"

#include <dirent.h>
#include <sys/stat.h>

#include <optional>

namespace {

constexpr QChar kStrayByteMark(0xFFFD);

std::string Joined(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

// The bytes of the one entry of folder that decodes to name; nothing when
// none does, or more than one (the name cannot tell them apart).
std::optional<std::string> EntryShownAs(const std::string& folder, const QString& name) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return std::nullopt;
  std::optional<std::string> found;
  int matches = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (QFile::decodeName(entry->d_name) != name) continue;
    found = entry->d_name;
    ++matches;
  }
  ::closedir(dir);
  return matches == 1 ? found : std::nullopt;
}

}  // namespace

std::string FileNameBytes(const QString& path) {
  std::string bytes = QFile::encodeName(path).toStdString();
  struct stat info;
  if (!path.contains(kStrayByteMark) || ::lstat(bytes.c_str(), &info) == 0) return bytes;
  const qsizetype slash = path.lastIndexOf('/');
  const QString name = path.mid(slash + 1);
  const std::string folder =
      slash < 0 ? std::string() : (slash == 0 ? std::string("/") : FileNameBytes(path.left(slash)));
  if (!name.contains(kStrayByteMark)) return Joined(folder, QFile::encodeName(name).toStdString());
  return Joined(folder, EntryShownAs(folder, name).value_or(QFile::encodeName(name).toStdString()));
}
