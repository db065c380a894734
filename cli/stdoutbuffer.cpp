// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/stdoutbuffer.h"

#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <new>

namespace {

// regfit's output is small; it is kept whole until the command flushes it,
// after its report folder has been unlocked, so that no other run waits on
// a slow reader of this one's output.
constexpr size_t kFlushSize = 1 << 20;

}  // namespace

StdoutBuffer::StdoutBuffer() : previous_(std::cout.rdbuf(this)) {}

StdoutBuffer::~StdoutBuffer() {
  std::cout.rdbuf(previous_);
}

int StdoutBuffer::Flush() {
  size_t done = 0;
  while (error_ == 0 && done < pending_.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, pending_.data() + done, pending_.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n == 0) {
      error_ = EIO;  // nothing taken and no reason given: it would not end
    } else if (errno != EINTR) {
      error_ = errno;
    }
  }
  pending_.clear();
  return error_;
}

StdoutBuffer::int_type StdoutBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char ch = traits_type::to_char_type(c);
  xsputn(&ch, 1);
  return error_ == 0 ? c : traits_type::eof();
}

std::streamsize StdoutBuffer::xsputn(const char* s, std::streamsize n) {
  if (error_ != 0) return 0;
  try {
    pending_.append(s, static_cast<size_t>(n));
  } catch (const std::bad_alloc&) {
    error_ = ENOMEM;  // reported as the failed write it amounts to
    return 0;
  }
  if (pending_.size() >= kFlushSize) Flush();
  return error_ == 0 ? n : 0;
}

int StdoutBuffer::sync() {
  return Flush() == 0 ? 0 : -1;
}
