// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/predict/predictioninput.h"

#include <unistd.h>

#include "shared/io/fileopen.h"
#include "shared/numbers/exactnumber.h"
#include "shared/numbers/realtoken.h"

namespace {

constexpr char kEndOfText = '\x1a';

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

// The rows taken from text that comes in pieces: only the current token and
// the current row's first `width` tokens are held, so a line of any length
// costs no more than a short one.
class RowReader {
 public:
  RowReader(int32_t width, const ValueTextRules& rules) : width_(width), rules_(rules) {}

  // false once the text has ended (a code 26 where a line begins).
  bool Take(const char* data, size_t size);
  ValueRows Finish();

 private:
  void TakeCharacter(char c);
  void EndToken();
  void EndLine();
  long double Value(const std::string& token) const;
  [[noreturn]] void Refuse(const std::string& what) const {
    throw ValueInputError(PlaceText(rules_, line_) + what);
  }

  const int32_t width_;
  const ValueTextRules& rules_;
  ValueRows rows_;
  int32_t line_ = 1;
  bool atLineStart_ = true;
  bool ended_ = false;  // at a code 26 where a line begins
  int32_t endLine_ = 0;
  std::string token_;
  std::vector<std::string> tokens_;  // of the current line, up to width_
  int64_t tokenCount_ = 0;           // of the current line
};

bool RowReader::Take(const char* data, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    const char c = data[i];
    if (ended_) {
      // What follows the end of the text is not read; the user hears of it.
      if (static_cast<unsigned char>(c) > 32 && c != kEndOfText) {
        rows_.Warnings.push_back("Datele de dupa caracterul Ctrl-Z de pe linia " +
                                 std::to_string(endLine_) + " nu au fost citite.");
        return false;
      }
      continue;
    }
    TakeCharacter(c);
  }
  return true;
}

void RowReader::TakeCharacter(char c) {
  // Code 26 where a line begins ends the text, as in the data files.
  if (atLineStart_ && c == kEndOfText) {
    ended_ = true;
    endLine_ = line_;
    return;
  }
  atLineStart_ = false;
  if (c == '\n') return EndLine();
  if (rules_.SpreadsheetCells && rules_.DecimalSeparator != '.' && c == rules_.DecimalSeparator) {
    c = '.';
  }
  if (IsBlank(c, rules_)) return EndToken();
  if (!IsNumberCharacter(c)) {
    Refuse(
        "caracter nepermis; folositi doar cifrele \"0\",.., \"9\", spatiu, \"+\", \"-\" si \".\"");
  }
  if (token_.size() == kMaxNumberLength) Refuse(OverlongNumberText());
  token_ += c;
}

void RowReader::EndToken() {
  if (token_.empty()) return;
  ++tokenCount_;
  if (static_cast<int32_t>(tokens_.size()) < width_) tokens_.push_back(token_);
  token_.clear();
}

void RowReader::EndLine() {
  EndToken();
  if (tokenCount_ > 0) {
    if (tokenCount_ != width_) {
      Refuse("se asteapta " + std::to_string(width_) + (width_ == 1 ? " valoare" : " valori") +
             ", sunt " + std::to_string(tokenCount_));
    }
    if (static_cast<int32_t>(rows_.Rows.size()) == kMaxValueRows) {
      Refuse("cel mult " + std::to_string(kMaxValueRows) + " randuri de valori");
    }
    std::vector<long double> row;
    std::vector<mpq_class> exact;
    for (const std::string& token : tokens_) {
      row.push_back(Value(token));
      exact.push_back(ExactDataValue(token, row.back()));
    }
    rows_.Rows.push_back(std::move(row));
    rows_.Exact.push_back(std::move(exact));
    rows_.Lines.push_back(line_);
  }
  tokens_.clear();
  tokenCount_ = 0;
  ++line_;
  atLineStart_ = true;
}

long double RowReader::Value(const std::string& token) const {
  long double value = 0;
  bool isNumber = false;
  try {
    isNumber = ParseRealToken(token, value);
  } catch (const OverflowError&) {
    Refuse("\"" + QuotedToken(token) + "\" este prea mare");
  }
  if (!isNumber) Refuse("\"" + QuotedToken(token) + "\" nu este un numar");
  return value;
}

ValueRows RowReader::Finish() {
  if (!ended_) EndLine();  // the last line needs no line end
  if (rows_.Rows.empty()) throw ValueInputError("Introduceti cel putin o valoare");
  return std::move(rows_);
}

}  // namespace

ValueRows ReadValueRows(const std::string& text, int32_t width, const ValueTextRules& rules) {
  RowReader reader(width, rules);
  reader.Take(text.data(), text.size());
  return reader.Finish();
}

ValueRows ReadValueFile(const std::string& fileName, int32_t width) {
  const ValueTextRules rules;
  RowReader reader(width, rules);
  const int fd = OpenFileForReading(fileName);
  try {
    unsigned char chunk[65536];
    while (const long n = ReadFileBytes(fd, chunk, sizeof chunk)) {
      if (!reader.Take(reinterpret_cast<const char*>(chunk), static_cast<size_t>(n))) break;
    }
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
  return reader.Finish();
}

std::vector<mpq_class> ValueRows::ExactRow(size_t i) const {
  if (i < Exact.size()) return Exact[i];
  std::vector<mpq_class> row;
  for (long double v : Rows[i]) row.push_back(ExactValue(v));
  return row;
}

ValueRows ReadValueList(const std::string& list) {
  ValueTextRules rules;
  rules.PlaceName = "Valoarea";
  std::string text;
  int32_t place = 1;
  bool itemEmpty = true;
  for (const char c : list) {
    if (c == ',') {
      if (itemEmpty)
        throw ValueInputError(PlaceText(rules, place) +
                              "lipseste (doua virgule la rand sau o virgula la inceput)");
      ++place;
      itemEmpty = true;
      text += '\n';
      continue;
    }
    if (c != ' ') itemEmpty = false;
    text += c;
  }
  if (itemEmpty && place > 1) {
    throw ValueInputError(PlaceText(rules, place) + "lipseste (o virgula la sfarsit)");
  }
  return ReadValueRows(text, 1, rules);
}
