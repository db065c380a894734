// Run-time errors of the programs. Each carries the exact text that the
// error box shows (before the period rule of ErrorBoxText is applied).
// Core routines throw them at the moment the error happens and never catch
// them; only the window layer's handler guard and regfit's main do.
#pragma once

#include <new>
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
  // A system error code that the table does not list: "I/O error N" even
  // where N is also one of the table's codes (errno 5, EIO, is no refused
  // access).
  static InputOutputError Unlisted(int code) {
    return InputOutputError(code, "I/O error " + std::to_string(code));
  }
  // The error of the code with what the user can do about it: the code's
  // text, ": " and the explanation.
  static InputOutputError Explained(int code, const std::string& explanation) {
    return InputOutputError(code, MessageFor(code) + ": " + explanation);
  }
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
  InputOutputError(int code, const std::string& text) : RunError(text), code_(code) {}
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
