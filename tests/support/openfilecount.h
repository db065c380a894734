// SPDX-License-Identifier: GPL-3.0-or-later
// The number of files the process has open, to show that a routine that
// fails leaves none of its files open.
#pragma once

#include <filesystem>

inline int OpenFileCount() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++count;
  }
  return count;
}
