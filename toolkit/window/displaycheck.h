// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether Qt can open windows here: a platform that needs no desktop
// (QT_QPA_PLATFORM=offscreen, vnc, ...) or the display that the chosen or
// default platform needs (DISPLAY for xcb, WAYLAND_DISPLAY for wayland).
bool CanOpenWindows();
