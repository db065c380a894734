// SPDX-License-Identifier: GPL-3.0-or-later
// Run-time errors of the programs. Each carries the exact text that the
// error box shows first (before the period rule of ErrorBoxText is applied)
// and, for the user, one Romanian line under it that says what happened and
// where: the raising code names the place when it knows it, otherwise the
// error's kind gives a general line.
// Core routines throw them at the moment the error happens and never catch
// them; only the window layer's handler guard and regfit's main do.
#pragma once

#include <new>
#include <stdexcept>
#include <string>
#include <utility>

class RunError : public std::runtime_error {
 public:
  explicit RunError(const std::string& text, std::string detail = {})
      : std::runtime_error(text), detail_(std::move(detail)) {}
  // The Romanian line under the error's text; empty for an error whose own
  // text is already the user's explanation.
  const std::string& Detail() const { return detail_; }

 private:
  std::string detail_;
};

// A failing file operation, identified by its numeric code.
class InputOutputError : public RunError {
 public:
  explicit InputOutputError(int code, const std::string& detail = {})
      : RunError(MessageFor(code), detail.empty() ? DetailFor(code) : detail), code_(code) {}
  // A system error code that the table does not list: "I/O error N" even
  // where N is also one of the table's codes (errno 5, EIO, is no refused
  // access).
  static InputOutputError Unlisted(int code, const std::string& detail = {}) {
    return InputOutputError(code, "I/O error " + std::to_string(code),
                            detail.empty() ? DetailFor(-1) : detail);
  }
  // The error of the code with what the user can do about it: the code's
  // text, and the explanation as the line under it (a sentence: its first
  // letter made a capital, a period added).
  static InputOutputError Explained(int code, const std::string& explanation) {
    std::string sentence = explanation;
    if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z') sentence[0] -= 'a' - 'A';
    if (!sentence.empty() && sentence.back() != '.') sentence += '.';
    return InputOutputError(code, sentence);
  }
  int code() const { return code_; }
  // The same error with another line under it, where the caller knows
  // better what failed.
  InputOutputError Retold(const std::string& detail) const {
    return InputOutputError(code_, what(), detail);
  }

  static std::string MessageFor(int code) {
    switch (code) {
      case 2:
        return "File not found";
      case 3:
        return "Invalid filename";
      case 4:
        return "Too many open files";
      case 5:
        return "File access denied";
      case 100:
        return "Read beyond end of file";
      case 101:
        return "Disk full";
      case 106:
        return "Invalid numeric input";
      default:
        return "I/O error " + std::to_string(code);
    }
  }

  // The general line for a code, where the raising code says nothing more.
  static std::string DetailFor(int code) {
    switch (code) {
      case 2:
        return "Fisierul nu exista.";
      case 3:
        return "Numele fisierului nu este valid.";
      case 4:
        return "Sunt deschise prea multe fisiere.";
      case 5:
        return "Accesul la fisier nu este permis.";
      case 100:
        return "S-a citit dincolo de sfarsitul fisierului.";
      case 101:
        return "Discul este plin.";
      case 103:
        return "Fisierul nu mai este deschis.";
      case 106:
        return "Fisierul contine un text care nu este un numar.";
      default:
        return "Sistemul a refuzat citirea sau scrierea fisierului.";
    }
  }

 private:
  InputOutputError(int code, const std::string& text, const std::string& detail)
      : RunError(text, detail), code_(code) {}
  int code_;
};

// A file the programs will not read or write: one that is not a regular
// file (a device, a pipe, a socket), or a data file standing where a report
// of its own run is to be written.
class FileRefusedError : public RunError {
 public:
  explicit FileRefusedError(const std::string& text) : RunError(text) {}
};

// A folder that another run kept locked longer than the run would wait, or
// whose waiting the user ended.
class FolderBusyError : public RunError {
 public:
  explicit FolderBusyError(const std::string& text) : RunError(text) {}
};

// An integer text taken directly that is not a valid integer.
class ConvertError : public RunError {
 public:
  explicit ConvertError(const std::string& text, const std::string& detail = {})
      : RunError("'" + text + "' is not a valid integer value",
                 detail.empty() ? "'" + text + "' nu este un numar intreg." : detail) {}
};

class RangeError : public RunError {
 public:
  explicit RangeError(
      const std::string& detail = "Un indice a iesit din limitele tabelelor programului.")
      : RunError("Range check error", detail) {}
};

class IntOverflowError : public RunError {
 public:
  explicit IntOverflowError(
      const std::string& detail = "Un numar intreg a depasit limitele de 32 de biti.")
      : RunError("Integer overflow", detail) {}
};

class InvalidOpError : public RunError {
 public:
  explicit InvalidOpError(const std::string& detail =
                              "Calculul a ajuns la o operatie fara rezultat (0/0 sau radical "
                              "dintr-un numar negativ).")
      : RunError("Invalid floating point operation", detail) {}
};

class ZeroDivideError : public RunError {
 public:
  explicit ZeroDivideError(const std::string& detail = "Calculul a ajuns la o impartire la zero.")
      : RunError("Floating point division by zero", detail) {}
};

class OverflowError : public RunError {
 public:
  explicit OverflowError(const std::string& detail =
                             "Un rezultat al calculului depaseste cel mai mare numar pe care "
                             "programul il poate tine.")
      : RunError("Floating point overflow", detail) {}
};

// The text of an error caught at the top of a handler or of regfit: a
// run-time error's own, "Out of memory" for a failed allocation.
inline std::string ErrorText(const std::exception& e) {
  if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr) return "Out of memory";
  return e.what();
}

// The text of the error box: a period is added unless the text is empty or
// its last character's code is 46 (".") or less.
inline std::string ErrorBoxText(const std::string& text) {
  if (text.empty() || static_cast<unsigned char>(text.back()) <= 46) return text;
  return text + ".";
}

// The line under the text of an error that says nothing of its own.
inline constexpr const char* kUnexpectedErrorDetail = "A aparut o eroare neasteptata.";

// The Romanian line under an error's text.
inline std::string ErrorDetail(const std::exception& e) {
  if (const auto* run = dynamic_cast<const RunError*>(&e)) return run->Detail();
  if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr) {
    return "Memoria calculatorului nu ajunge pentru aceasta operatie.";
  }
  return kUnexpectedErrorDetail;
}

// The whole message of the error box and of regfit: the error's text under
// the period rule, then the line that explains it, when there is one.
inline std::string ErrorBoxMessage(const std::exception& e) {
  const std::string text = ErrorBoxText(ErrorText(e));
  const std::string detail = ErrorDetail(e);
  return detail.empty() ? text : text + "\n" + detail;
}

// The message of something thrown that is not a std::exception at all.
inline std::string UnknownErrorBoxMessage() {
  return ErrorBoxText("Unknown error") + "\n" + kUnexpectedErrorDetail;
}
