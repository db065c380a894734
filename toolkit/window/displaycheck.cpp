// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/window/displaycheck.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

bool PlatformCanStart(const std::string& platform) {
  if (platform.rfind("xcb", 0) == 0) return IsSet("DISPLAY");
  if (platform.rfind("wayland", 0) == 0) return IsSet("WAYLAND_DISPLAY");
  return true;
}

}  // namespace

bool CanOpenWindows() {
  const char* chosen = std::getenv("QT_QPA_PLATFORM");
  if (chosen == nullptr || *chosen == '\0') return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
  // A list of platforms is tried in order; one that can start is enough.
  std::istringstream list(chosen);
  std::string platform;
  while (std::getline(list, platform, ';')) {
    if (!platform.empty() && PlatformCanStart(platform)) return true;
  }
  return false;
}
