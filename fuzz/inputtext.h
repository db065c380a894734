// SPDX-License-Identifier: GPL-3.0-or-later
// The file text a target makes of its input. An input that begins with
// byte 255 puts the rest of it behind a run of blanks that ends just before
// the reader's buffer boundary, so that the fuzzer reaches the refill paths
// without huge inputs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

inline std::string InputText(const uint8_t* data, size_t size, size_t bufferSize) {
  if (size >= 2 && data[0] == 255) {
    // The second byte moves the boundary; odd values end the run with a LF.
    std::string text(bufferSize - data[1], ' ');
    if (data[1] % 2 == 1) text.back() = '\n';
    return text.append(reinterpret_cast<const char*>(data + 2), size - 2);
  }
  return std::string(reinterpret_cast<const char*>(data), size);
}
