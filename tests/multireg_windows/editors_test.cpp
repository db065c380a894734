// SPDX-License-Identifier: GPL-3.0-or-later
// The input index editors: the change rule at every key and the Enter rule
// that moves the user on towards the validation button.
#include "windowfixture.h"

namespace {

// The 5 is the column count of the table that editorTestedAtEveryKey loads. As with the output
// index, text that is no integer and an integer out of range get different messages.
const QString kNotInteger5 =
    "Indexul intrarii este un numar intreg pozitiv. Introduceti va rog un numar cuprins intre 1 "
    "si 5.";
const QString kRange5 = "Indexul intrarii este un numar intreg pozitiv, cuprins intre 1 si 5.";

}  // namespace

// The tests take a fresh Window up to the shown editors and then cover two separate rules. The
// change rule judges one editor at each key and locks or unlocks Button6; the Enter rule moves the
// focus on or names what is blank. Neither validates the selection: that happens when Button6 is
// pressed.
class EditorsTest : public QObject {
  Q_OBJECT
 private slots:
  void editorTestedAtEveryKey_data();
  void editorTestedAtEveryKey();
  void validValueEnablesValidationWhileAnotherIsBlank();
  void enterMovesThroughEditorsToValidation();
  void enterInLastEditorWithValidationLocked();
  void enterInBlankEditorGivesItsOwnMessage();
};

void EditorsTest::editorTestedAtEveryKey_data() {
  QTest::addColumn<int>("k");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QStringList>("messages");
  QTest::addColumn<QString>("left");
  QTest::addColumn<bool>("button6");
  QTest::newRow("in range") << 1 << "4" << QStringList{} << "4" << true;
  // The 1 passes and unlocks Button6; at 12 the text is refused and emptied, which locks the
  // button again.
  QTest::newRow("refused at 12") << 2 << "12" << QStringList{kRange5} << "" << false;
  QTest::newRow("minus first") << 1 << "-" << QStringList{kNotInteger5} << "" << false;
  QTest::newRow("zero first") << 2 << "0" << QStringList{kRange5} << "" << false;
  QTest::newRow("letter") << 1 << "b" << QStringList{kNotInteger5} << "" << false;
  QTest::newRow("one space") << 2 << " " << QStringList{} << " " << false;
  QTest::newRow("two spaces") << 1 << "  " << QStringList{kNotInteger5} << "" << false;
}

void EditorsTest::editorTestedAtEveryKey() {
  QFETCH(int, k);
  QFETCH(QString, typed);
  QFETCH(QStringList, messages);
  QFETCH(QString, left);
  QFETCH(bool, button6);
  Window w;
  w.UpToEditors(w.WriteTable("t.txt", 3, 5), "1", "2");
  // The editor already holds a value, to which the typed keys would be added. Emptying it also
  // locks Button6, so an enabled button afterwards is the work of the typed text.
  w.Empty(w.Editor(k));
  w.Type(w.Editor(k), typed);
  QCOMPARE(w.prompts.Messages(), messages);
  QCOMPARE(w.Editor(k)->text(), left);
  QCOMPARE(w.Btn("Button6")->isEnabled(), button6);
  QVERIFY(w.Mirror(k)->isHidden());  // the rule never writes the mirror
}

void EditorsTest::validValueEnablesValidationWhileAnotherIsBlank() {
  Window w;
  w.UpToEditors(w.WriteTable("t.txt", 3, 5), "1", "2");
  w.Empty(w.Editor(1));
  QVERIFY(!w.Btn("Button6")->isEnabled());
  // A valid value in editor 2 is enough to unlock Button6, although editor 1 is blank: the change
  // rule does not look at the other editors.
  w.TypeOver(w.Editor(2), "3");
  QVERIFY(w.Btn("Button6")->isEnabled());
  // The blank is found at the click, which names editor 1, moves the focus there and locks the
  // button again.
  w.Click("Button6");
  QCOMPARE(w.prompts.Messages(), QStringList{"Introduceti valoarea index-ului intrarii 1."});
  QCOMPARE(w.Focused(), w.Editor(1));
  QVERIFY(!w.Btn("Button6")->isEnabled() && !w.Get("TabSheet2")->isEnabled());
  QVERIFY(w.Mirror(1)->isHidden());
}

void EditorsTest::enterMovesThroughEditorsToValidation() {
  Window w;
  w.UpToEditors(w.WriteTable("t.txt", 12, 5), "5", "3");
  QCOMPARE(w.Focused(), w.Editor(1));
  // The loop stops at 2 because editor 3 is the last of the count of 3: Enter there leads to
  // Button6 and not to another editor.
  for (int k = 1; k <= 2; ++k) {
    w.Enter(w.Editor(k));
    QCOMPARE(w.Focused(), w.Editor(k + 1));
  }
  w.Enter(w.Editor(3));
  QCOMPARE(w.Focused(), w.Btn("Button6"));
  QTest::keyClick(w.Btn("Button6"), Qt::Key_Return);  // Enter on the button validates
  QVERIFY(w.prompts.boxes.empty());
  QVERIFY(w.Get("TabSheet2")->isEnabled());
}

// Editors 4 and 5 stay on screen after the count is lowered from 5 to 3;
// emptying editor 5 locks the validation, and Enter in editor 3 says so.
void EditorsTest::enterInLastEditorWithValidationLocked() {
  Window w;
  w.UpToEditors(w.WriteTable("t.txt", 24, 6), "1", "5");
  w.TypeOver(w.Box("Edit5"), "3");
  w.Enter("Edit5");
  w.Empty(w.Editor(5));
  w.Editor(3)->setFocus();
  w.Enter(w.Editor(3));
  QCOMPARE(w.prompts.Messages(),
           QStringList{"Nu a-ti completat toate casutele corespunzatoare casetei 'Intrari'. "
                       "Verificati valorile introduse."});
  // Button6 is disabled and cannot take the focus, so it stays in editor 3.
  QCOMPARE(w.Focused(), w.Editor(3));
  w.prompts.Forget();
  w.Enter(w.Editor(4));  // beyond the count, like the last editor
  QCOMPARE(w.prompts.Messages().size(), 1);
}

void EditorsTest::enterInBlankEditorGivesItsOwnMessage() {
  Window w;
  // 21 parameters leave 20 besides the output, enough to show all 20 editors and check the message
  // of each one.
  w.UpToEditors(w.WriteTable("t.txt", 3, 21), "1", "20");
  QStringList expected;
  for (int k = 1; k <= 20; ++k) {
    w.Empty(w.Editor(k));
    // Puts the focus elsewhere, so that finding it on editor k below is not just a leftover from
    // emptying that editor.
    w.Btn("Button1")->setFocus();
    w.Enter(w.Editor(k));
    QCOMPARE(w.Focused(), w.Editor(k));
    QVERIFY(!w.Btn("Button6")->isEnabled());
    // The message of editor 9 has never had its final period.
    expected << QStringLiteral("Introduceti mai intai valoarea index-ului intrarii %1%2")
                    .arg(k)
                    .arg(k == 9 ? "" : ".");
    // Fills the editor again, with 20 in the first down to 1 in the last, so that each pass has a
    // single blank and Button6 is unlocked for the last step.
    w.Type(w.Editor(k), QString::number(21 - k));
  }
  QCOMPARE(w.prompts.Messages(), expected);
  // The list counts from 0, so entry 8 belongs to editor 9.
  QCOMPARE(w.prompts.Messages()[8],
           QString("Introduceti mai intai valoarea index-ului intrarii 9"));
  w.Enter(w.Editor(20));  // the last editor moves on to the validation button
  QCOMPARE(w.Focused(), w.Btn("Button6"));
}

QTEST_MAIN(EditorsTest)
#include "editors_test.moc"
