// SPDX-License-Identifier: GPL-3.0-or-later
// regfit check FILE: the data file character check alone; a stream is
// checked as it is read.
#include <iostream>

#include "cli/commands.h"
#include "cli/datafile.h"
#include "cli/options.h"
#include "shared/base/runerrors.h"
#include "shared/datafile/datacheck.h"
#include "shared/datafile/dataload.h"

namespace {

int PrintVerdict(const std::optional<std::string>& refusal) {
  if (refusal) {
    std::cout << *refusal << "\n";
    return 1;
  }
  std::cout << "valid\n";
  return 0;
}

}  // namespace

int RunCheck(const Args& args) {
  ParsedOptions parsed;
  if (auto problem = ParseOptions(args, {}, parsed)) return UsageError(*problem, args);
  if (parsed.operands.size() != 1) return UsageError("check takes one FILE", args);
  try {
    int32_t verdict = 0;
    // A stream is scanned as it comes, without a copy.
    if (const int stream = StreamDescriptor(parsed.operands[0]); stream >= 0) {
      if (!CheckDataStream(stream, kStreamCopyLimit, verdict)) {
        throw FileRefusedError(StreamTooLongMessage());
      }
      return PrintVerdict(verdict == 0 ? std::nullopt
                                       : std::optional<std::string>(kInvalidDataFileMessage));
    }
    return PrintVerdict(CharacterCheckRefusal(parsed.operands[0], verdict));
  } catch (const RunError& e) {
    return ReportRunError(e);
  }
}
