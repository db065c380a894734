#include <QDir>
#include <QFileInfo>

#include "prompts.h"

std::optional<QString> ChooseDataFile(Prompts& prompts) {
  std::optional<QString> path = prompts.AskOpenFileName();
  // A typed name in a folder that does not exist leaves the current folder
  // as it is; reading the file then fails with its own error.
  if (path) QDir::setCurrent(QFileInfo(*path).absolutePath());
  return path;
}
