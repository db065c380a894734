// SPDX-License-Identifier: GPL-3.0-or-later
// The rule of the degree box, shared by the window and regfit.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int32_t kMinDegree = 1;
inline constexpr int32_t kMaxDegree = 5;

// The message for a degree text that is refused as it is typed: one that is
// not an integer, or one outside kMinDegree .. kMaxDegree. A blank text and
// an accepted degree give nothing; the regression run then refuses an empty
// box, and a single blank ends it when it fails to convert.
const char* DegreeTextProblem(const std::string& text);
