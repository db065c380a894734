// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Leaves only the close box in the window's title bar. Changing the flags
// hides a shown window, so they are set only when they differ.
void SetCloseBoxOnly(QWidget& window);
