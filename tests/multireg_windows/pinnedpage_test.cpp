// SPDX-License-Identifier: GPL-3.0-or-later
// The whole statistics page after a computation on reference data, word
// for word and digit for digit as pinned in tests/pinned.
#include <QFile>

#include "tests/multireg_windows/windowfixture.h"
#include "tests/support/statspagetext.h"
#include "toolkit/controls/pagecontrol.h"

class PinnedPageTest : public QObject {
  Q_OBJECT
 private slots:
  void longleyOnAllSixInputs();
};

void PinnedPageTest::longleyOnAllSixInputs() {
  QFile data(NIST_DIR "/Longley.txt");
  if (!data.open(QIODevice::ReadOnly)) QSKIP("no reference data in " NIST_DIR);
  QFile pinned(PINNED_DIR "/multireg-longley-page.txt");
  QVERIFY(pinned.open(QIODevice::ReadOnly));
  QLocale::setDefault(QLocale::c());
  Window w;
  w.Validate(w.WriteFile("Longley.txt", data.readAll()), "1", {"2", "3", "4", "5", "6", "7"});
  w.Get<PageControl>("PageControl1")->ShowPage(w.Get("TabSheet2"));
  w.Click("Button3");
  QVERIFY(w.prompts.boxes.empty());
  QCOMPARE(StatsPageText(*w.Get<StatsPanel>("StatsPage")).split('\n'),
           QString::fromUtf8(pinned.readAll()).split('\n'));
}

QTEST_MAIN(PinnedPageTest)
#include "pinnedpage_test.moc"
