#include <QDir>
#include <QFileInfo>

#include "prompts.h"

std::optional<QString> ChooseDataFile(Prompts& prompts) {
  std::optional<QString> path = prompts.AskOpenFileName();
  if (path) EnterFolderOf(*path);
  return path;
}

void EnterFolderOf(const QString& path) {
  // A typed name in a folder that does not exist leaves the current folder
  // as it is; reading the file then fails with its own error.
  QDir::setCurrent(QFileInfo(path).absolutePath());
}
