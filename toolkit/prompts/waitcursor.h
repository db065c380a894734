// SPDX-License-Identifier: GPL-3.0-or-later
// The cursor over every window of the program while a step that takes
// long runs: the wait cursor while a handler's run keeps the event loop,
// the busy one while the user may still cancel (the wait for a locked
// folder). The cursor comes back when the object ends, also when the step
// fails, before the error box shows. A box shown while it is on gets the
// usual arrow (ArrowOverBox), as the user must answer it.
#pragma once

#include <QGuiApplication>

class WaitCursor {
 public:
  explicit WaitCursor(Qt::CursorShape shape = Qt::WaitCursor) {
    QGuiApplication::setOverrideCursor(shape);
  }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

class ArrowOverBox {
 public:
  ArrowOverBox() : waiting_(QGuiApplication::overrideCursor() != nullptr) {
    if (waiting_) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~ArrowOverBox() {
    if (waiting_) QGuiApplication::restoreOverrideCursor();
  }
  ArrowOverBox(const ArrowOverBox&) = delete;
  ArrowOverBox& operator=(const ArrowOverBox&) = delete;

 private:
  bool waiting_;
};
