// SPDX-License-Identifier: GPL-3.0-or-later
// ReadReal with the line operations: a short script of operations taken
// from the front of the input runs on a file made of the rest; then numbers
// are read to the end. Every result must agree with the reader model, an
// invalid token must give "Invalid numeric input", and nothing may stay open.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "fuzz/fuzzsupport.h"
#include "fuzz/inputtext.h"
#include "fuzz/readermodel.h"
#include "shared/io/textfile.h"

namespace {

constexpr size_t kReaderBuffer = 65536;
const char kFile[] = "text.txt";

bool AllowedReadError(const RunError& e) {
  return IsIoError(e, 106) || dynamic_cast<const OverflowError*>(&e) != nullptr;
}

// Reads one number from both; false once the reader stops with an error,
// which must be the one the model expects.
bool ReadBoth(TextFileReader& reader, ReaderModel& model) {
  const ModelNumber expected = model.ReadReal();
  long double got = 0;
  const auto read = [&] { got = reader.ReadReal(); };
  const bool done = Completes("ReadReal", read, AllowedReadError);
  switch (expected.kind) {
    case ModelNumber::Invalid:
      Require(!done, "an invalid token was read as a number");
      return false;
    case ModelNumber::OutOfRange:
      // Beyond the extended range only the overflow error is right; at its
      // edge a value close to the true one is right too.
      if (!done) return false;
      Require(std::isfinite(expected.value) && SameNumber(got, expected.value),
              "a number at the edge of the range was read wrongly");
      return true;
    case ModelNumber::Value:
      Require(done, "a valid token raised an error");
      Require(SameNumber(got, expected.value), "a number was read with the wrong value");
      return true;
  }
  return false;
}

// One operation of the script; false once reading has stopped with an error.
bool Step(uint8_t op, TextFileReader& reader, ReaderModel& model) {
  switch (op % 5) {
    case 0:
      return ReadBoth(reader, model);
    case 1:
      reader.SkipLine();
      model.SkipLine();
      return true;
    case 2:
      Require(reader.ReadLineText() == model.ReadLineText(), "ReadLineText gave another text");
      return true;
    case 3:
      Require(reader.AtEnd() == model.AtEnd(), "AtEnd gave another answer");
      return true;
    default:
      Require(reader.AtLineEnd() == model.AtLineEnd(), "AtLineEnd gave another answer");
      return true;
  }
}

void Run(const uint8_t* script, size_t scriptSize, const std::string& text) {
  TextFileReader reader(kFile);
  ReaderModel model(text);
  for (size_t i = 0; i < scriptSize; ++i)
    if (!Step(script[i], reader, model)) return;
  while (!model.AtEnd()) {
    Require(!reader.AtEnd(), "AtEnd too early");
    if (!ReadBoth(reader, model)) return;
  }
  // At the end: no more text, numbers read as 0, line skips do nothing.
  Require(reader.AtEnd() && reader.AtLineEnd(), "the end of the text is not seen");
  Require(reader.ReadReal() == 0, "a number read at the end is not 0");
  reader.SkipLine();
  Require(reader.AtEnd(), "SkipLine at the end moved on");
  CloseTextFile(reader);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterScratchFolder();
  const size_t scriptSize = size == 0 ? 0 : std::min<size_t>(data[0] % 32, size - 1);
  const size_t skip = size == 0 ? 0 : 1 + scriptSize;
  const std::string text = InputText(data + skip, size - skip, kReaderBuffer);
  WriteFileBytes(kFile, reinterpret_cast<const uint8_t*>(text.data()), text.size());
  const int freeDescriptor = LowestFreeDescriptor();
  Run(data + 1, scriptSize, text);
  Require(LowestFreeDescriptor() == freeDescriptor, "the reader left its file open");
  return 0;
}
