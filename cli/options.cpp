// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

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
