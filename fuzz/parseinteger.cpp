// SPDX-License-Identifier: GPL-3.0-or-later
// ParseInteger on any text: it must agree with a plain model of the integer
// text rules, TakeInteger must raise exactly the conversion error for a
// refused text, and every accepted value must print back to a text that
// reads as the same value.
#include <cstdint>
#include <cstring>
#include <optional>

#include "fuzz/fuzzsupport.h"
#include "fuzz/models.h"
#include "shared/numbers/numberformats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<int> got = ParseInteger(text);
  Require(got == ExpectedInteger(text), "ParseInteger disagrees with the integer text rules");
  int taken = 0;
  const bool done = Completes(
      "TakeInteger", [&] { taken = TakeInteger(text); },
      [](const RunError& e) { return dynamic_cast<const ConvertError*>(&e); });
  Require(done == got.has_value(), "TakeInteger and ParseInteger disagree");
  if (!done) {
    try {
      TakeInteger(text);
    } catch (const ConvertError& e) {
      // The text stands in full in the message (what() ends at a NUL).
      const std::string expected = "'" + text + "' is not a valid integer value";
      Require(std::strcmp(e.what(), expected.c_str()) == 0, "wrong conversion text");
    }
    return 0;
  }
  Require(taken == *got, "TakeInteger gave another value");
  Require(ParseInteger(FormatInteger(taken)) == got, "FormatInteger does not read back");
  return 0;
}
