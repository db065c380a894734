// SPDX-License-Identifier: GPL-3.0-or-later
// Makes a window the active one at once, as the offscreen window tests
// need before they press keys in it. QApplication::setActiveWindow does so;
// Qt 6.5 deprecates it for QWidget::activateWindow, which only asks the
// platform and takes effect later.
#pragma once

#include <QApplication>
#include <QWidget>

inline void MakeActiveWindow(QWidget* window) {
  QT_WARNING_PUSH
  QT_WARNING_DISABLE_DEPRECATED
  QApplication::setActiveWindow(window);
  QT_WARNING_POP
}
