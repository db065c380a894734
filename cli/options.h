// SPDX-License-Identifier: GPL-3.0-or-later
// The options of a subcommand: each named once, with or without a value;
// every other argument is an operand ("-" included, which names standard
// input), and so is every argument after "--".
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/lockwait.h"

struct KnownOption {
  std::string name;  // "--degree"
  bool takesValue;
};

struct ParsedOptions {
  std::map<std::string, std::string> values;  // the options with a value
  std::set<std::string> flags;                // the options without one
  std::vector<std::string> operands;

  bool Has(const std::string& name) const { return values.contains(name) || flags.contains(name); }
  std::string Value(const std::string& name) const {
    auto it = values.find(name);
    return it == values.end() ? std::string() : it->second;
  }
};

// The problem with the arguments (an unknown or repeated option, a missing
// value), or nothing.
std::optional<std::string> ParseOptions(const Args& args, const std::vector<KnownOption>& known,
                                        ParsedOptions& out);

// True when the arguments ask for the usage text (--help or -h anywhere).
bool AsksForHelp(const Args& args);

// What poly, multi and predict share: --out-dir DIR, --lock-timeout S and
// --json; poly and multi also --stats, which excludes --json,
// --diagnostics and --report FILE.html; and one FILE.
inline const std::vector<KnownOption> kCommonOptions = {
    {"--out-dir", true}, {"--lock-timeout", true}, {"--json", false}};
inline const std::vector<KnownOption> kStatisticsOptions = {
    {"--stats", false}, {"--diagnostics", false}, {"--report", true}};

struct CommonOptions {
  std::string file;
  std::string outDir;
  double lockTimeout = kDefaultLockTimeout;
  bool json = false;
  bool stats = false;
  bool diagnostics = false;
  std::string report;  // the HTML page to write, or empty
};

// The command's own options followed by the lists given.
std::vector<KnownOption> OptionsOf(std::vector<KnownOption> own,
                                   const std::vector<std::vector<KnownOption>>& shared);

// The shared options and the FILE of arguments that ParseOptions has taken
// apart; the command names itself in the problems. The problem with them,
// or nothing.
std::optional<std::string> TakeCommonOptions(const std::string& command,
                                             const ParsedOptions& parsed, CommonOptions& out);
