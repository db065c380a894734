// SPDX-License-Identifier: GPL-3.0-or-later
// The handler guard: whatever a handler body throws ends the body and shows
// the error box, and nothing reaches Qt's event loop.
#include "toolkit/prompts/guard.h"

#include <QtTest>
#include <functional>
#include <new>
#include <stdexcept>

#include "shared/base/runerrors.h"
#include "tests/support/fakeprompts.h"

using Thrower = std::function<void()>;
Q_DECLARE_METATYPE(Thrower)

class GuardTest : public QObject {
  Q_OBJECT
 private slots:
  void errorBoxShowsWhatWasThrown_data();
  void errorBoxShowsWhatWasThrown();
};

void GuardTest::errorBoxShowsWhatWasThrown_data() {
  QTest::addColumn<Thrower>("body");
  QTest::addColumn<QString>("shown");
  // The error's own text under the period rule, then one Romanian line that
  // says what happened: the raising code's, or the kind's general one.
  QTest::newRow("run-time error") << Thrower([] {
    throw RangeError();
  }) << "Range check error.\nUn indice a iesit din limitele tabelelor programului.";
  QTest::newRow("run-time error with its place") << Thrower([] {
    throw RangeError("Fisierul are 101 puncte; programul primeste cel mult 100.");
  }) << "Range check error.\nFisierul are 101 puncte; programul primeste cel mult 100.";
  QTest::newRow("file error") << Thrower([] { throw InputOutputError(2); })
                              << "File not found.\nFisierul nu exista.";
  QTest::newRow("own Romanian text") << Thrower([] { throw FileRefusedError("Nu."); }) << "Nu.";
  QTest::newRow("failed allocation")
      << Thrower([] { throw std::bad_alloc(); })
      << "Out of memory.\nMemoria calculatorului nu ajunge pentru aceasta operatie.";
  QTest::newRow("library error") << Thrower([] { throw std::out_of_range("vector"); })
                                 << "vector.\nA aparut o eroare neasteptata.";
  QTest::newRow("not a std::exception")
      << Thrower([] { throw 42; }) << "Unknown error.\nA aparut o eroare neasteptata.";
}

void GuardTest::errorBoxShowsWhatWasThrown() {
  QFETCH(Thrower, body);
  QFETCH(QString, shown);
  FakePrompts prompts;
  bool after = false;
  RunGuarded(prompts, [&] {
    body();
    after = true;
  });
  QVERIFY(!after);
  QCOMPARE(prompts.Errors(), QStringList{shown});
  QVERIFY(prompts.Messages().isEmpty());
}

QTEST_MAIN(GuardTest)
#include "guard_test.moc"
