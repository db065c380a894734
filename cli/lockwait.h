// SPDX-License-Identifier: GPL-3.0-or-later
// How regfit waits for a folder that another run holds: it says so on
// stderr after a second, and gives up after --lock-timeout seconds.
#pragma once

#include <optional>
#include <string>

#include "shared/io/reportrun.h"

inline constexpr double kDefaultLockTimeout = 30;

// The seconds of "--lock-timeout S": a decimal number from 0 up, or nothing
// for any other text.
std::optional<double> ParseLockTimeout(const std::string& text);

LockWaiting RegfitLockWaiting(double timeoutSeconds);
