// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/lockwait.h"

#include <cmath>
#include <cstdlib>
#include <iostream>

std::optional<double> ParseLockTimeout(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) {
    return std::nullopt;
  }
  char* end = nullptr;
  const double seconds = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(seconds)) return std::nullopt;
  return seconds;
}

LockWaiting RegfitLockWaiting(double timeoutSeconds) {
  LockWaiting waiting;
  waiting.timeoutSeconds = timeoutSeconds;
  waiting.onWait = [said = false](const std::string& folder, double waited) mutable {
    if (!said && waited >= 1) {
      said = true;
      // One write, so that runs waiting side by side never mix their lines.
      std::cerr << ("waiting for another run in " + folder + "\n") << std::flush;
    }
    return true;
  };
  waiting.onNotice = [](const std::string& line) { std::cerr << line << '\n'; };
  return waiting;
}
