// SPDX-License-Identifier: GPL-3.0-or-later
// The whole statistics page after a run on reference data, word for word
// and digit for digit as pinned in tests/pinned.
#include <QFile>

#include "tests/polyreg_windows/forms.h"
#include "tests/support/statspagetext.h"

class PinnedPageTest : public QObject {
  Q_OBJECT
 private slots:
  void pontiusAtDegreeTwo();
};

void PinnedPageTest::pontiusAtDegreeTwo() {
  QFile data(NIST_DIR "/Pontius.txt");
  if (!data.open(QIODevice::ReadOnly)) QSKIP("no reference data in " NIST_DIR);
  QFile pinned(PINNED_DIR "/polyreg-pontius-degree2-page.txt");
  QVERIFY(pinned.open(QIODevice::ReadOnly));
  QLocale::setDefault(QLocale::c());
  Forms forms;
  forms.Write("Pontius.txt", data.readAll());
  forms.Load("Pontius.txt");
  forms.Run("2");
  QVERIFY(forms.prompts.boxes.empty());
  QCOMPARE(StatsPageText(*forms.form1.StatsPage).split('\n'),
           QString::fromUtf8(pinned.readAll()).split('\n'));
}

QTEST_MAIN(PinnedPageTest)
#include "pinnedpage_test.moc"
