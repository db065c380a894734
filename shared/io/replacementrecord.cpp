// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/io/replacementrecord.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <sstream>

#include "shared/io/fileopen.h"
#include "shared/io/filereplace.h"

namespace {

constexpr char kRecordName[] = ".regfit-replacing";
constexpr char kFirstLine[] = "regfit replacing";
constexpr char kLastLine[] = "end";
// A record names a few files: anything longer is no record of ours.
constexpr size_t kRecordLimit = 4096;

bool Exists(int folder, const std::string& name) {
  struct stat info;
  return ::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

// A name within the folder, as the record may hold it.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

std::string RecordText(const std::vector<ReplacedFile>& files) {
  std::string text = std::string(kFirstLine) + "\n";
  for (const ReplacedFile& f : files) text += f.name + "/" + f.newName + "/" + f.kept + "\n";
  return text + kLastLine + "\n";
}

// The files of a complete record; nothing for one cut short, which its run
// wrote before any rename.
std::optional<std::vector<ReplacedFile>> ParseRecord(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != kFirstLine) return std::nullopt;
  std::vector<ReplacedFile> files;
  while (std::getline(lines, line)) {
    if (line == kLastLine) return files;
    const size_t first = line.find('/');
    const size_t second = first == std::string::npos ? first : line.find('/', first + 1);
    if (second == std::string::npos) return std::nullopt;
    ReplacedFile f{line.substr(0, first),
                   line.substr(first + 1, second - first - 1),
                   line.substr(second + 1),
                   {}};
    if (!IsPlainName(f.name) || !IsPlainName(f.newName)) return std::nullopt;
    if (!f.kept.empty() && !IsPlainName(f.kept)) return std::nullopt;
    files.push_back(f);
  }
  return std::nullopt;
}

std::optional<std::string> ReadRecord(int folder) {
  char text[kRecordLimit];
  const ssize_t n = ::readlinkat(folder, kRecordName, text, sizeof text);
  if (n < 0) return std::nullopt;
  return std::string(text, static_cast<size_t>(n));
}

// The earlier file back under its name; false when it cannot be.
bool PutBack(int folder, const ReplacedFile& f) {
  bool back = true;
  if (f.kept.empty()) {
    // There was none: the new file goes if it already took the name.
    if (!Exists(folder, f.newName))
      back = ::unlinkat(folder, f.name.c_str(), 0) == 0 || errno == ENOENT;
  } else {
    // Two names of one file: the rename does nothing, and the second goes.
    back = ::renameat(folder, f.kept.c_str(), folder, f.name.c_str()) == 0;
    ::unlinkat(folder, f.kept.c_str(), 0);
  }
  ::unlinkat(folder, f.newName.c_str(), 0);
  return back;
}

std::string NamesText(const std::vector<std::string>& names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " si " : ", ";
    text += "\"" + names[i] + "\"";
  }
  return text;
}

}  // namespace

std::string RepairedPairNotice(const std::vector<std::string>& names) {
  return "O rulare anterioara a fost oprita in timp ce inlocuia fisierele " + NamesText(names) +
         "; fisierele de dinainte au fost puse la loc.";
}

std::string UnrepairedPairNotice(const std::vector<std::string>& names) {
  return "O rulare anterioara a fost oprita in timp ce inlocuia fisierele " + NamesText(names) +
         ", care nu au putut fi puse la loc si pot fi din rulari diferite.";
}

void WriteReplacementRecord(int folder, const std::vector<ReplacedFile>& files) {
  ::unlinkat(folder, kRecordName, 0);
  // The record is the target of a link: made whole in one step, and on the
  // disk with the folder's names, without a sync of its own.
  if (::symlinkat(RecordText(files).c_str(), folder, kRecordName) != 0) {
    throw ErrorFromErrno(errno);
  }
}

void RemoveReplacementRecord(int folder) {
  ::unlinkat(folder, kRecordName, 0);
}

std::optional<std::string> RepairInterruptedReplacement(int folder) {
  const std::optional<std::string> text = ReadRecord(folder);
  if (!text) return std::nullopt;
  const std::optional<std::vector<ReplacedFile>> files = ParseRecord(*text);
  if (!files) {
    // Cut short while it was written: no name had been replaced yet.
    RemoveReplacementRecord(folder);
    return std::nullopt;
  }
  // Every new file took its name: the replacement was complete, and only
  // its clearing up was cut short.
  if (std::none_of(files->begin(), files->end(),
                   [&](const ReplacedFile& f) { return Exists(folder, f.newName); })) {
    for (const ReplacedFile& f : *files) {
      if (!f.kept.empty()) ::unlinkat(folder, f.kept.c_str(), 0);
    }
    RemoveReplacementRecord(folder);
    return std::nullopt;
  }
  bool repaired = true;
  std::vector<std::string> names;
  for (const ReplacedFile& f : *files) {
    repaired = PutBack(folder, f) && repaired;
    names.push_back(f.name);
  }
  RemoveReplacementRecord(folder);
  try {
    SyncFolder(folder);
  } catch (const InputOutputError&) {
    // The files are back as far as this run sees them; its own replacing
    // syncs the folder again.
  }
  return repaired ? RepairedPairNotice(names) : UnrepairedPairNotice(names);
}
