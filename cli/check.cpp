// regfit check FILE: the data file character check alone.
#include <iostream>

#include "commands.h"
#include "datacheck.h"
#include "runerrors.h"

int RunCheck(const Args& args) {
  if (args.size() != 1) return UsageError("check takes one FILE");
  try {
    int verdict = 0;
    CheckDataFile(args[0], verdict);
    if (verdict != 0) {
      std::cout << kInvalidDataFileMessage << "\n";
      return 1;
    }
    std::cout << "valid\n";
    return 0;
  } catch (const RunError& e) {
    return ReportRunError(e);
  }
}
