// SPDX-License-Identifier: GPL-3.0-or-later
// CheckDataFile on any bytes: it must never raise an error for a readable
// file, its verdict must be 0 exactly when the line rules leave only
// allowed symbols to examine, and the file must be closed afterwards.
#include <vector>

#include "fuzz/fuzzsupport.h"
#include "fuzz/inputtext.h"
#include "fuzz/models.h"
#include "shared/datafile/datacheck.h"
#include "shared/datafile/datacheckmap.h"

namespace {

const char kFile[] = "data.txt";

// A leading 255 puts the rest of the input just before the boundary of the
// read buffer; a leading 254 does the same at the boundary of the mapped
// windows, in a file large enough to be mapped.
std::string CheckText(const uint8_t* data, size_t size) {
  if (size >= 2 && data[0] == 254) {
    std::vector<uint8_t> input(data, data + size);
    input[0] = 255;
    return InputText(input.data(), size, kCheckWindowBytes);
  }
  return InputText(data, size, kCheckReadBytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterScratchFolder();
  const std::string text = CheckText(data, size);
  WriteFileBytes(kFile, reinterpret_cast<const uint8_t*>(text.data()), text.size());
  const int freeDescriptor = LowestFreeDescriptor();
  int verdict = -1;
  Completes(
      "CheckDataFile", [&] { CheckDataFile(kFile, verdict); },
      [](const RunError&) { return false; });
  Require((verdict == 0) == ExpectedCheckValid(text), "wrong verdict");
  Require(LowestFreeDescriptor() == freeDescriptor, "CheckDataFile left its file open");
  return 0;
}
