// SPDX-License-Identifier: GPL-3.0-or-later
// regfit run as a user would run it: a bash command line in the current
// folder, where `regfit` names the built program, always under a watchdog,
// so that a run that would wait forever fails the test instead of hanging
// the suite.
#pragma once

#include <string>
#include <vector>

// Far more than any run of the suite takes; only a run that waits forever
// reaches it.
inline constexpr int kRegfitWatchdogSeconds = 60;

struct RegfitOutcome {
  int status = -1;  // the exit status; 128 + N for a run ended by signal N
  std::string out;
  std::string err;
  bool hung = false;  // the watchdog ended the run
};

// Runs the command line with bash in the current folder; its standard
// output and error are collected in files beside the current folder.
RegfitOutcome RunRegfitLine(const std::string& line);

#ifdef FAILSHIM_PATH
// The command line that runs regfit with the arguments and the failure
// shim loaded, failing as REGFIT_FAIL says (tests/hardening/failshim.cpp).
// A sanitized regfit would refuse a library loaded before its runtime, so
// that check is off for the shim.
inline std::string RegfitLineFailing(const std::string& failures, const std::string& arguments) {
  return "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\" "
         "LD_PRELOAD='" FAILSHIM_PATH "' REGFIT_FAIL='" +
         failures + "' regfit " + arguments;
}
#endif

// Runs regfit with the arguments and its standard output a pipe whose
// reading end is already closed; SIGPIPE ignored or left as it is.
RegfitOutcome RunRegfitIntoClosedPipe(const std::vector<std::string>& arguments,
                                      bool ignoreSigpipe);

// Starts regfit with the arguments, its output thrown away; returns the
// process id.
int StartRegfit(const std::vector<std::string>& arguments);
