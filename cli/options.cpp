// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include <algorithm>

std::optional<std::string> ParseOptions(const Args& args, const std::vector<KnownOption>& known,
                                        ParsedOptions& out) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--") {  // what follows are operands, even when it begins with "--"
      out.operands.insert(out.operands.end(), args.begin() + static_cast<long>(i) + 1, args.end());
      break;
    }
    if (!a.starts_with("--")) {
      out.operands.push_back(a);
      continue;
    }
    const auto option =
        std::find_if(known.begin(), known.end(), [&](const KnownOption& o) { return o.name == a; });
    if (option == known.end()) return "unknown option '" + a + "'";
    if (out.Has(a)) return a + " given twice";
    if (!option->takesValue) {
      out.flags.insert(a);
    } else if (i + 1 == args.size()) {
      return a + " needs a value";
    } else {
      out.values[a] = args[++i];
    }
  }
  return std::nullopt;
}

bool AsksForHelp(const Args& args) {
  const auto optionsEnd = std::find(args.begin(), args.end(), "--");
  return std::any_of(args.begin(), optionsEnd,
                     [](const std::string& a) { return a == "--help" || a == "-h"; });
}

std::vector<KnownOption> OptionsOf(std::vector<KnownOption> own,
                                   const std::vector<std::vector<KnownOption>>& shared) {
  for (const std::vector<KnownOption>& list : shared)
    own.insert(own.end(), list.begin(), list.end());
  return own;
}

std::optional<std::string> TakeCommonOptions(const std::string& command,
                                             const ParsedOptions& parsed, CommonOptions& out) {
  if (parsed.operands.empty()) return command + " needs a FILE";
  if (parsed.operands.size() > 1) return command + " takes one FILE";
  out.file = parsed.operands.front();
  out.outDir = parsed.Value("--out-dir");
  out.json = parsed.Has("--json");
  out.stats = parsed.Has("--stats");
  out.diagnostics = parsed.Has("--diagnostics");
  out.report = parsed.Value("--report");
  if (parsed.Has("--report") && out.report.empty()) {
    return std::string("--report needs a file name");
  }
  if (out.stats && out.json) return std::string("--stats and --json exclude each other");
  if (parsed.Has("--lock-timeout")) {
    const std::optional<double> seconds = ParseLockTimeout(parsed.Value("--lock-timeout"));
    if (!seconds) return std::string("--lock-timeout needs a number of seconds");
    out.lockTimeout = *seconds;
  }
  return std::nullopt;
}
