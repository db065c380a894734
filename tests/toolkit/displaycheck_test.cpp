// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a window program may start Qt, from the environment alone: a
// platform that needs a display it does not have would abort inside Qt.
#include "toolkit/window/displaycheck.h"

#include <QtTest>

class DisplayCheckTest : public QObject {
  Q_OBJECT
 private slots:
  void cleanup();
  void platformAndDisplays_data();
  void platformAndDisplays();
};

void DisplayCheckTest::cleanup() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) qunsetenv(name);
}

void DisplayCheckTest::platformAndDisplays_data() {
  QTest::addColumn<QString>("platform");  // empty: not set
  QTest::addColumn<QString>("display");
  QTest::addColumn<QString>("wayland");
  QTest::addColumn<bool>("canOpen");
  QTest::newRow("nothing set") << ""
                               << ""
                               << "" << false;
  QTest::newRow("X display") << ""
                             << ":14"
                             << "" << true;
  QTest::newRow("Wayland display") << ""
                                   << ""
                                   << "wayland-0" << true;
  QTest::newRow("offscreen") << "offscreen"
                             << ""
                             << "" << true;
  QTest::newRow("xcb without X") << "xcb"
                                 << ""
                                 << "wayland-0" << false;
  QTest::newRow("xcb with X") << "xcb"
                              << ":14"
                              << "" << true;
  QTest::newRow("wayland without it") << "wayland"
                                      << ":14"
                                      << "" << false;
  QTest::newRow("list, second can start") << "wayland;xcb"
                                          << ":14"
                                          << "" << true;
  QTest::newRow("list, none can start") << "wayland;xcb"
                                        << ""
                                        << "" << false;
  QTest::newRow("list ending in offscreen") << "xcb;offscreen"
                                            << ""
                                            << "" << true;
}

void DisplayCheckTest::platformAndDisplays() {
  QFETCH(QString, platform);
  QFETCH(QString, display);
  QFETCH(QString, wayland);
  QFETCH(bool, canOpen);
  const std::pair<const char*, QString> variables[] = {
      {"QT_QPA_PLATFORM", platform}, {"DISPLAY", display}, {"WAYLAND_DISPLAY", wayland}};
  for (const auto& [name, value] : variables) {
    if (value.isEmpty()) {
      qunsetenv(name);
    } else {
      qputenv(name, value.toUtf8());
    }
  }
  QCOMPARE(CanOpenWindows(), canOpen);
}

QTEST_GUILESS_MAIN(DisplayCheckTest)
#include "displaycheck_test.moc"
