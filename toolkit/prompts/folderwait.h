// SPDX-License-Identifier: GPL-3.0-or-later
// How a window's run waits for another run that holds its folder: through
// the prompts, which show the wait and let the user give up, for at most
// the time regfit waits by default. The wait ends with the object.
#pragma once

#include "shared/io/reportrun.h"
#include "toolkit/prompts/prompts.h"

class FolderWait {
 public:
  explicit FolderWait(Prompts& prompts) : prompts_(prompts) {}
  ~FolderWait() {
    if (started_) prompts_.EndFolderWait();
  }
  FolderWait(const FolderWait&) = delete;
  FolderWait& operator=(const FolderWait&) = delete;

  LockWaiting Waiting() {
    LockWaiting waiting;
    waiting.onWait = [this](const std::string& folder, double waited) {
      started_ = true;
      return prompts_.WaitForFolder(QString::fromLocal8Bit(folder.c_str()), waited);
    };
    waiting.onNotice = [this](const std::string& line) {
      prompts_.ShowMessage(QString::fromLocal8Bit(line.c_str()));
    };
    return waiting;
  }

 private:
  Prompts& prompts_;
  bool started_ = false;
};
