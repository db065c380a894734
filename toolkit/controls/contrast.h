// SPDX-License-Identifier: GPL-3.0-or-later
// Text that stays readable on a disabled control: the colours of disabled
// text are kept at a contrast of at least 4.5 : 1 with the backgrounds they
// are drawn on, while still lighter (or, on a dark theme, darker) than the
// text of an enabled control.
#pragma once

#include <QColor>
#include <QWidget>

inline constexpr double kReadableContrast = 4.5;

// The contrast ratio of two colours, from 1 (the same) to 21 (black on
// white), as the web accessibility guidelines define it.
double ContrastRatio(const QColor& a, const QColor& b);

// Sets the disabled text colours of the widget's palette, which its
// controls inherit; call it before adding controls that set a palette of
// their own.
void KeepDisabledTextReadable(QWidget& widget);
