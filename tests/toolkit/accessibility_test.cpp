// SPDX-License-Identifier: GPL-3.0-or-later
// Shown captions, accessible names from captions and the Tab chain.
#include "toolkit/controls/accessibility.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include "toolkit/controls/button.h"

class AccessibilityTest : public QObject {
  Q_OBJECT
 private slots:
  void shownCaption_data();
  void shownCaption();
  void captionsBecomeAccessibleNames();
  void tabFollowsTheChain();
};

void AccessibilityTest::shownCaption_data() {
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("shown");
  QTest::newRow("plain") << "Zoom in"
                         << "Zoom in";
  QTest::newRow("first letter") << "&Copy"
                                << "Copy";
  QTest::newRow("inner letter") << "E&XIT"
                                << "EXIT";
  QTest::newRow("double") << "A && B"
                          << "A & B";
  QTest::newRow("trailing") << "Gata&"
                            << "Gata";
  QTest::newRow("dots") << "&Salvare grafic..."
                        << "Salvare grafic...";
  QTest::newRow("blanks kept") << " Tabel de date "
                               << " Tabel de date ";
}

void AccessibilityTest::shownCaption() {
  QFETCH(QString, caption);
  QFETCH(QString, shown);
  QCOMPARE(ShownCaption(caption), shown);
}

void AccessibilityTest::captionsBecomeAccessibleNames() {
  QWidget window;
  auto* button = new Button("&Copy", &window);
  auto* label = new QLabel("Fisier de date", &window);
  auto* group = new QGroupBox(" Grafic ", &window);
  auto* inner = new Button("Zoom &in", group);
  auto* pages = new QTabWidget(&window);
  auto* page = new QWidget;
  pages->addTab(page, "Date  primare");
  auto* edit = new QLineEdit(&window);
  NameAfterCaptions(window);
  QCOMPARE(button->accessibleName(), QString("Copy"));
  QCOMPARE(label->accessibleName(), QString("Fisier de date"));
  QCOMPARE(group->accessibleName(), QString(" Grafic "));
  QCOMPARE(inner->accessibleName(), QString("Zoom in"));
  QCOMPARE(page->accessibleName(), QString("Date  primare"));
  QCOMPARE(edit->accessibleName(), QString());  // no caption of its own
  QCOMPARE(button->text(), QString("&Copy"));
}

// Tab goes round: from the last control back to the first.
void AccessibilityTest::tabFollowsTheChain() {
  QWidget window;
  QList<QWidget*> made;
  for (const char* name : {"a", "b", "c", "d"}) {
    made << new Button(name, &window);
    made.back()->setObjectName(name);
  }
  new QLabel("no focus", &window);
  ChainTabOrder({made[3], made[1], made[0], made[2]});
  window.show();
  made[3]->setFocus();
  QStringList visited;
  for (int i = 0; i < 5; ++i) {
    visited << window.focusWidget()->objectName();
    QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
  }
  QCOMPARE(visited, (QStringList{"d", "b", "a", "c", "d"}));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
