// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt Test slot that loses a block: every frame above the allocation lies
// in Qt's libraries, which is where a library-wide suppression would hide it.
#include <QTest>

namespace {
int* volatile lost = nullptr;
}  // namespace

class QtSlotLeak : public QObject {
  Q_OBJECT
 private slots:
  void losesABlock() {
    lost = new int[1000];
    lost[0] = 1;
    lost = nullptr;
  }
};

QTEST_GUILESS_MAIN(QtSlotLeak)
#include "qtslot_leak.moc"
