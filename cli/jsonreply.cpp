// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/jsonreply.h"

#include <cstdio>
#include <iostream>

#include "shared/base/runerrors.h"

namespace {

// The length of the UTF-8 character at text[i], or 0 when the bytes there
// are not one (a stray continuation byte, a cut or overlong sequence, a
// surrogate, a code above U+10FFFF).
size_t Utf8CharLength(const std::string& text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  size_t length;
  unsigned long code;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  const unsigned long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::string JsonFileName(const std::string& name) {
  std::string text;
  for (size_t i = 0; i < name.size();) {
    if (const size_t length = Utf8CharLength(name, i)) {
      text.append(name, i, length);
      i += length;
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(name[i]));
      text += escape;
      ++i;
    }
  }
  return text;
}

int PrintJsonError(const std::exception& e, const Json& held) {
  const std::string text = ErrorBoxText(ErrorText(e));
  const std::string detail = ErrorDetail(e);
  const bool refused = dynamic_cast<const FileRefusedError*>(&e) != nullptr;
  std::cout.flush();
  std::cerr << ErrorBoxMessage(e) << "\n";
  Json document = {{refused ? "refused" : "error", JsonFileName(text)}};
  // The line under the error's text in the windows' box.
  if (!detail.empty()) document["detail"] = JsonFileName(detail);
  document.update(held);
  PrintJson(document);
  return 1;
}

int PrintJsonUsageError(const std::string& problem) {
  PrintJson({{"usage_error", JsonFileName(problem)}});
  return 2;
}
