// SPDX-License-Identifier: GPL-3.0-or-later
// Another run's lock on a folder, held by the test for as long as the
// object lives, so that a run into that folder has to wait for it.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

class HeldFolder {
 public:
  explicit HeldFolder(const std::string& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ >= 0) held_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
  }
  ~HeldFolder() {
    if (fd_ >= 0) ::close(fd_);
  }
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;

  bool Held() const { return held_; }

 private:
  int fd_;
  bool held_ = false;
};
