// SPDX-License-Identifier: GPL-3.0-or-later
// multireg's own keys and focus (what both windows do alike from the
// keyboard is in tests/windows/keyboard_test.cpp): the Alt letter of a
// disabled button, Tab in the order of the screen and the focus frame at
// start and after Enter.
#include <QSignalSpy>

#include "tests/multireg_windows/windowfixture.h"
#include "tests/support/windowchecks.h"

class OwnKeysTest : public QObject {
  Q_OBJECT
 private slots:
  void altLetterOfADisabledButtonDoesNothing();
  void tabFollowsTheScreen();
  void focusFrameShownAtStartAndAfterEnter();
};

void OwnKeysTest::altLetterOfADisabledButtonDoesNothing() {
  Window w;
  QSignalSpy clicked(w.Btn("Button4"), &QAbstractButton::clicked);
  QTest::keyClick(w.form.get(), Qt::Key_I, Qt::AltModifier);
  QTest::qWait(200);
  QCOMPARE(clicked.count(), 0);
  QVERIFY(w.prompts.boxes.empty());
}

// From the page's tabs down the data page; Exit and the display boxes take
// no Tab.
void OwnKeysTest::tabFollowsTheScreen() {
  Window w;
  w.UpToEditors(w.WriteTable("t.txt", 8, 5), "4", "3");
  w.Btn("Button2")->setFocus();
  QCOMPARE(TabStops(*w.form, 13), (QStringList{"Button2", "RecentButton", "ImportButton", "Edit4",
                                               "Button4", "Edit5", "Button5", "Edit6", "Edit7",
                                               "Edit8", "Button6", "PageControl1", "Button2"}));
  w.Click("Button6");
  w.Get<PageControl>("PageControl1")->ShowPage(w.Get("TabSheet2"));
  QCOMPARE(w.Focused(), w.Btn("Button3"));
  QCOMPARE(TabStops(*w.form, 6), (QStringList{"Button3", "RichEdit1", "RichEdit2", "StatsLine",
                                              "PageControl1", "Button3"}));
}

// The focused control is drawn with its focus frame at start and after
// Enter moved the focus through the editors, before any Tab.
void OwnKeysTest::focusFrameShownAtStartAndAfterEnter() {
  Window w;
  QCOMPARE(QApplication::focusWidget(), w.Get("Button2"));
  const QImage focused = w.Get("Button2")->grab().toImage();
  w.Get("ImportButton")->setFocus(Qt::MouseFocusReason);
  QVERIFY(w.Get("Button2")->grab().toImage() != focused);
  w.UpToEditors(w.WriteTable("t.txt", 8, 5), "4", "2");
  w.TypeOver(w.Editor(1), "1");
  w.Enter(w.Editor(1));
  QCOMPARE(QApplication::focusWidget(), w.Editor(2));
  QVERIFY(w.form->testAttribute(Qt::WA_KeyboardFocusChange));
  const QImage editor = w.Editor(2)->grab().toImage();
  w.Editor(1)->setFocus(Qt::MouseFocusReason);
  QVERIFY(w.Editor(2)->grab().toImage() != editor);
}

QTEST_MAIN(OwnKeysTest)
#include "ownkeys_test.moc"
