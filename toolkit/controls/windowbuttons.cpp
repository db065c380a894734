// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls/windowbuttons.h"

#include <QWidget>

// The whole set of flags is replaced, so any others the window had are dropped.
void SetCloseBoxOnly(QWidget& window) {
  const Qt::WindowFlags flags =
      Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  if (window.windowFlags() != flags) window.setWindowFlags(flags);
}
