// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls/button.h"

#include <QKeyEvent>

void Button::keyPressEvent(QKeyEvent* event) {
  // QPushButton takes Enter only inside a dialog; Space it handles itself.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}
