// CheckDataFile on any bytes: it must never raise an error for a readable
// file, its verdict must be 0 exactly when the line rules leave only
// allowed symbols to examine, and the file must be closed afterwards.
#include "datacheck.h"
#include "fuzzsupport.h"
#include "inputtext.h"
#include "models.h"

namespace {

constexpr size_t kCheckBuffer = 1 << 20;
const char kFile[] = "data.txt";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterScratchFolder();
  const std::string text = InputText(data, size, kCheckBuffer);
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
