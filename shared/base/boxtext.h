// SPDX-License-Identifier: GPL-3.0-or-later
// The test every box of the windows (and regfit, for the same boxes) applies
// to its text before any other rule.
#pragma once

#include <string>

// The empty text or exactly one space; two spaces are not blank.
inline bool IsBlankText(const std::string& text) {
  return text.empty() || text == " ";
}
