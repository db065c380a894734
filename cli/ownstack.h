// SPDX-License-Identifier: GPL-3.0-or-later
// The commands run on a stack of a known size: the cores take their 20 KB
// matrices by value, and a small stack limit of the caller (ulimit -s)
// would otherwise end the multiple fit with a fault.
#pragma once

#include <functional>

// The work's result, or its exception rethrown here. Where the caller's
// stack limit allows as much, or no such thread can be had (a limit on
// memory), the work runs on the caller's stack.
int RunWithOwnStack(const std::function<int()>& work);
