// Run-time errors of the programs. Each carries the exact text that the
// error box shows (before the period rule of ErrorBoxText is applied).
// Core routines throw them at the moment the error happens and never catch
// them; only the window layer's handler guard and regfit's main do.
#pragma once

#include <stdexcept>
#include <string>

class RunError : public std::runtime_error {
 public:
  explicit RunError(const std::string& text) : std::runtime_error(text) {}
};

// A failing file operation, identified by its numeric code.
class InputOutputError : public RunError {
 public:
  explicit InputOutputError(int code) : RunError(MessageFor(code)), code_(code) {}
  int code() const { return code_; }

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

 private:
  int code_;
};

// An integer text taken directly that is not a valid integer.
class ConvertError : public RunError {
 public:
  explicit ConvertError(const std::string& text)
      : RunError("'" + text + "' is not a valid integer value") {}
};

class RangeError : public RunError {
 public:
  RangeError() : RunError("Range check error") {}
};

class IntOverflowError : public RunError {
 public:
  IntOverflowError() : RunError("Integer overflow") {}
};

class InvalidOpError : public RunError {
 public:
  InvalidOpError() : RunError("Invalid floating point operation") {}
};

class ZeroDivideError : public RunError {
 public:
  ZeroDivideError() : RunError("Floating point division by zero") {}
};

class OverflowError : public RunError {
 public:
  OverflowError() : RunError("Floating point overflow") {}
};

// The text of the error box: a period is added unless the text is empty or
// its last character's code is 46 (".") or less.
inline std::string ErrorBoxText(const std::string& text) {
  if (text.empty() || static_cast<unsigned char>(text.back()) <= 46) return text;
  return text + ".";
}
