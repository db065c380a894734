// The handler guard: whatever a handler body throws ends the body and shows
// the error box, and nothing reaches Qt's event loop.
#include "guard.h"

#include <QtTest>
#include <functional>
#include <new>
#include <stdexcept>

#include "fakeprompts.h"
#include "runerrors.h"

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
  QTest::newRow("run-time error") << Thrower([] { throw RangeError(); }) << "Range check error.";
  QTest::newRow("file error") << Thrower([] { throw InputOutputError(2); }) << "File not found.";
  QTest::newRow("failed allocation") << Thrower([] { throw std::bad_alloc(); }) << "Out of memory.";
  QTest::newRow("library error") << Thrower([] { throw std::out_of_range("vector"); }) << "vector.";
  QTest::newRow("not a std::exception") << Thrower([] { throw 42; }) << "Unknown error.";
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
