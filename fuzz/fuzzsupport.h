// SPDX-License-Identifier: GPL-3.0-or-later
// What every fuzz target shares: a private scratch folder as the current
// folder, the input written to a file there, the rule that a step either
// completes or raises one of the run-time errors it may raise, and checks
// that abort with a message when a property does not hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shared/base/runerrors.h"

// Makes a private temporary folder the current folder, once per process.
void EnterScratchFolder();

// Aborts with the message; libFuzzer then keeps the input as a crash.
[[noreturn]] void Fail(const std::string& what);
inline void Require(bool holds, const std::string& what) {
  if (!holds) Fail(what);
}

// Writes the bytes to the file, replacing it.
void WriteFileBytes(const std::string& name, const uint8_t* data, size_t size);
std::string ReadWholeFile(const std::string& name);

// The lines of a file that the programs wrote: every line must end with
// CR LF, and no other CR or LF may stand in it.
std::vector<std::string> ReadCrLfLines(const std::string& name);

// Runs body. True when it completes, false when it raises a run-time error
// that allowed accepts; any other error or exception aborts.
template <class Body, class Allowed>
bool Completes(const char* step, Body&& body, Allowed&& allowed) {
  try {
    body();
    return true;
  } catch (const RunError& e) {
    if (!allowed(e)) Fail(std::string(step) + ": unexpected run-time error \"" + e.what() + "\"");
    return false;
  } catch (const std::exception& e) {
    Fail(std::string(step) + ": exception outside the run-time errors: " + e.what());
  } catch (...) {
    Fail(std::string(step) + ": unknown exception");
  }
}

// Kinds of run-time error, for the allowed lists of the targets.
bool IsIoError(const RunError& e, int code);
bool IsRangeError(const RunError& e);
bool IsArithmeticError(const RunError& e);

// A number text read with "." whatever the process's locale.
long double ParseCNumber(const std::string& text);

// The lowest descriptor number free now; a file left open takes it, so a
// larger number after a step means a descriptor leaked.
int LowestFreeDescriptor();
