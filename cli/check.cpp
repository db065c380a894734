// SPDX-License-Identifier: GPL-3.0-or-later
// regfit check FILE: the data file character check alone; a stream is
// checked as it is read.
#include <iostream>

#include "commands.h"
#include "datacheck.h"
#include "datafile.h"
#include "options.h"
#include "runerrors.h"

namespace {

int PrintVerdict(int32_t verdict) {
  if (verdict != 0) {
    std::cout << kInvalidDataFileMessage << "\n";
    return 1;
  }
  std::cout << "valid\n";
  return 0;
}

}  // namespace

int RunCheck(const Args& args) {
  ParsedOptions parsed;
  if (auto problem = ParseOptions(args, {}, parsed)) return UsageError(*problem);
  if (parsed.operands.size() != 1) return UsageError("check takes one FILE");
  try {
    int32_t verdict = 0;
    // A stream is scanned as it comes, without a copy.
    if (const int stream = StreamDescriptor(parsed.operands[0]); stream >= 0) {
      if (!CheckDataStream(stream, kStreamCopyLimit, verdict)) {
        throw FileRefusedError(StreamTooLongMessage());
      }
    } else {
      CheckDataFile(parsed.operands[0], verdict);
    }
    return PrintVerdict(verdict);
  } catch (const RunError& e) {
    return ReportRunError(e);
  }
}
