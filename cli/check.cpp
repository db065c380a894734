// regfit check FILE: the data file character check alone.
#include <iostream>

#include "commands.h"
#include "runerrors.h"

int RunCheck(const Args& args) {
  if (args.size() != 1) return UsageError("check takes one FILE");
  try {
    int32_t verdict = 0;
    if (RefuseInvalidDataFile(args[0], verdict)) return 1;
    std::cout << "valid\n";
    return 0;
  } catch (const RunError& e) {
    return ReportRunError(e);
  }
}
