// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' one way to answer a real dialog: set up before the step that
// opens it, since that step then waits in the dialog's own event loop.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>
#include <functional>

inline constexpr int kModalPollMs = 10;
inline constexpr int kModalWaitMs = 30000;

// Runs act on the next modal window as soon as it is open. A dialog that
// does not open within kModalWaitMs of polling ends the test program with
// a message, rather than leaving it to hang.
inline void WhenModal(const std::function<void(QWidget*)>& act, int waitedMs = 0) {
  QTimer::singleShot(kModalPollMs, [act, waitedMs] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      act(modal);
    } else if (waitedMs >= kModalWaitMs) {
      qFatal("no dialog opened within %d s", kModalWaitMs / 1000);
    } else {
      WhenModal(act, waitedMs + kModalPollMs);
    }
  });
}

// Runs act on the next modal window of the kind Dialog as soon as it is
// open. Another modal window, such as a dialog still closing when the next
// one is due, is passed over instead of taken for it: taken, the act would
// not run, and the dialog due would wait for an answer for ever.
template <class Dialog>
void WhenModalIs(const std::function<void(Dialog*)>& act, int waitedMs = 0) {
  QTimer::singleShot(kModalPollMs, [act, waitedMs] {
    if (auto* modal = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
      act(modal);
    } else if (waitedMs >= kModalWaitMs) {
      qFatal("no %s opened within %d s", Dialog::staticMetaObject.className(), kModalWaitMs / 1000);
    } else {
      WhenModalIs<Dialog>(act, waitedMs + kModalPollMs);
    }
  });
}
