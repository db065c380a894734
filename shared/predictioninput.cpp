// SPDX-License-Identifier: GPL-3.0-or-later
#include "predictioninput.h"

#include <sstream>

#include "exactnumber.h"
#include "realtoken.h"

namespace {

// A CR that does not end a line reads as a blank, as in the data files.
bool IsBlank(char c, const ValueTextRules& rules) {
  return c == ' ' || c == '\r' || (rules.SpreadsheetCells && c == '\t');
}

bool IsNumberCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

std::string PlaceText(const ValueTextRules& rules, int32_t line) {
  return rules.PlaceName + " " + std::to_string(line) + ": ";
}

// The tokens of one line, each turned into the data files' form.
std::vector<std::string> Tokens(const std::string& text, int32_t line,
                                const ValueTextRules& rules) {
  std::vector<std::string> tokens;
  std::string token;
  for (char c : text) {
    if (rules.SpreadsheetCells && rules.DecimalSeparator != '.' && c == rules.DecimalSeparator) {
      c = '.';
    }
    if (IsBlank(c, rules)) {
      if (!token.empty()) tokens.push_back(token);
      token.clear();
    } else if (IsNumberCharacter(c)) {
      token += c;
    } else {
      throw ValueInputError(PlaceText(rules, line) +
                            "caracter nepermis; folositi doar cifrele \"0\",.., \"9\", spatiu, "
                            "\"+\", \"-\" si \".\"");
    }
  }
  if (!token.empty()) tokens.push_back(token);
  return tokens;
}

// The row's values, stored and exact.
void AddRow(const std::vector<std::string>& tokens, int32_t line, const ValueTextRules& rules,
            ValueRows& rows) {
  std::vector<long double> row;
  std::vector<mpq_class> exact;
  for (const std::string& token : tokens) {
    long double value = 0;
    bool isNumber = false;
    try {
      isNumber = ParseRealToken(token, value);
    } catch (const OverflowError&) {
      throw ValueInputError(PlaceText(rules, line) + "\"" + token + "\" este prea mare");
    }
    if (!isNumber) {
      throw ValueInputError(PlaceText(rules, line) + "\"" + token + "\" nu este un numar");
    }
    row.push_back(value);
    exact.push_back(ExactDataValue(token, value));
  }
  rows.Rows.push_back(row);
  rows.Exact.push_back(exact);
  rows.Lines.push_back(line);
}

}  // namespace

ValueRows ReadValueRows(const std::string& text, int32_t width, ValueTextRules rules) {
  ValueRows rows;
  std::istringstream lines(text);
  std::string lineText;
  int32_t line = 0;
  while (std::getline(lines, lineText)) {
    ++line;
    // A CR before the LF ends the line, as in the data files.
    if (!lineText.empty() && lineText.back() == '\r') lineText.pop_back();
    // Code 26 where a line begins ends the text, as in the data files.
    if (!lineText.empty() && lineText.front() == '\x1a') break;
    const std::vector<std::string> tokens = Tokens(lineText, line, rules);
    if (tokens.empty()) continue;
    if (static_cast<int32_t>(tokens.size()) != width) {
      throw ValueInputError(PlaceText(rules, line) + "se asteapta " + std::to_string(width) +
                            (width == 1 ? " valoare" : " valori") + ", sunt " +
                            std::to_string(tokens.size()));
    }
    if (static_cast<int32_t>(rows.Rows.size()) == kMaxValueRows) {
      throw ValueInputError(PlaceText(rules, line) + "cel mult " + std::to_string(kMaxValueRows) +
                            " randuri de valori");
    }
    AddRow(tokens, line, rules, rows);
  }
  if (rows.Rows.empty()) throw ValueInputError("Introduceti cel putin o valoare");
  return rows;
}

std::vector<mpq_class> ValueRows::ExactRow(size_t i) const {
  if (i < Exact.size()) return Exact[i];
  std::vector<mpq_class> row;
  for (long double v : Rows[i]) row.push_back(ExactValue(v));
  return row;
}

ValueRows ReadValueList(const std::string& list) {
  std::string text = list;
  for (char& c : text) {
    if (c == ',') c = '\n';
  }
  ValueTextRules rules;
  rules.PlaceName = "Valoarea";
  return ReadValueRows(text, 1, rules);
}
