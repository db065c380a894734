// regfit check FILE: the data file character check alone.
#include <iostream>

#include "commands.h"
#include "datafile.h"
#include "options.h"
#include "runerrors.h"

int RunCheck(const Args& args) {
  ParsedOptions parsed;
  if (auto problem = ParseOptions(args, {}, parsed)) return UsageError(*problem);
  if (parsed.operands.size() != 1) return UsageError("check takes one FILE");
  try {
    int32_t verdict = 0;
    const DataFileOperand data(parsed.operands[0]);
    if (RefuseInvalidDataFile(data.Path(), verdict)) return 1;
    std::cout << "valid\n";
    return 0;
  } catch (const RunError& e) {
    return ReportRunError(e);
  }
}
