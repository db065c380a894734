// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <filesystem>

#include "toolkit/files/filename.h"
#include "toolkit/prompts/prompts.h"

std::optional<QString> ChooseDataFile(Prompts& prompts) {
  std::optional<QString> path = prompts.AskOpenFileName();
  if (path) EnterFolderOf(*path);
  return path;
}

void EnterFolderOf(const QString& path) {
  // A typed name in a folder that does not exist leaves the current folder
  // as it is; reading the file then fails with its own error. The folder is
  // entered by its bytes, which its text may not give back.
  const std::filesystem::path file(FileNameBytes(QFileInfo(path).absoluteFilePath()));
  if (::chdir(file.parent_path().c_str()) != 0) {
    // As above: the current folder stays.
  }
}
