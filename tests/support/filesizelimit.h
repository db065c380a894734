// SPDX-License-Identifier: GPL-3.0-or-later
// Files larger than limit bytes cannot be written while it lasts: a full
// disk for the writes of this process alone.
#pragma once

#include <signal.h>
#include <sys/resource.h>

struct FileSizeLimit {
  explicit FileSizeLimit(rlim_t limit) {
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit smaller = before;
    smaller.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &smaller);
    signal(SIGXFSZ, SIG_IGN);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  rlimit before{};
};
