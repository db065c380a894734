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

#include "commands.h"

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
