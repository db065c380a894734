// SPDX-License-Identifier: GPL-3.0-or-later
// A large file examined through windows mapped over one part of it at a
// time: its bytes are looked at where the system caches them, without being
// copied, and only one window's pages per part are ever mapped.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <vector>

inline constexpr size_t kCheckWindowBytes = size_t{4} << 20;

// A stretch [begin, end) of the file; begin is a multiple of the page size.
struct MappedPart {
  off_t begin;
  off_t end;
};

// Takes the bytes of one window of a part, with the window's offset in the
// file, and says whether to go on with that part's next window. It must hold
// nothing that needs cleaning up: a file that shrinks under it cuts it short.
using WindowVisitor =
    std::function<bool(size_t part, off_t offset, const unsigned char* bytes, size_t count)>;

// Calls visit on each part's windows in order, until it returns false; the
// parts are visited at the same time, each but the first in a thread of its
// own, so visit must be safe to call from several threads. Returns for each
// part the offset up to which its windows were visited whole: its end, or
// less when a window cannot be mapped or the file became shorter while the
// window was being visited; the caller reads on from there. Not for two
// callers at once: it catches the bus error of a shrinking file with a
// handler of its own while it runs.
std::vector<off_t> VisitMappedParts(int fd, const std::vector<MappedPart>& parts,
                                    const WindowVisitor& visit);
