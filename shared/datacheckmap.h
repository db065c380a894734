// SPDX-License-Identifier: GPL-3.0-or-later
// A large file examined through a window mapped over one part of it at a
// time: its bytes are looked at where the system caches them, without being
// copied, and only one window's pages are ever mapped.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>

inline constexpr size_t kCheckWindowBytes = size_t{4} << 20;

// Takes the bytes of one window and says whether to go on with the next.
// It must hold nothing that needs cleaning up: a file that shrinks under it
// cuts it short.
using WindowVisitor = std::function<bool(const unsigned char* bytes, size_t count)>;

// Calls visit on the first size bytes of the open file fd, window by window
// in order, until it returns false. Returns the offset up to which every
// window was visited whole: size, or less when a window cannot be mapped or
// the file became shorter while its window was being visited; the caller
// reads on from there. Not for two threads at once: it catches the bus error
// of a shrinking file with a handler of its own while it runs.
off_t VisitMappedWindows(int fd, off_t size, const WindowVisitor& visit);
