// SPDX-License-Identifier: GPL-3.0-or-later
// The data page: file selection, the output index and the number of inputs,
// typed key by key, with their messages and the reset levels they run.
#include <QClipboard>

#include "tests/multireg_windows/windowfixture.h"
#include "tests/support/expectedtexts.h"

namespace {

// The 5 in these texts is the parameter count of the loaded table, so tests comparing with them
// must load a table of five columns. The output index has separate texts for what is not an
// integer and for what is out of range.
const QString kOutputNotInteger5 =
    "Indexul iesirii este un numar de tip intreg pozitiv. Introduceti va rog un numar cuprins "
    "intre 1 si 5.";
const QString kOutputRange5 =
    "Indexul iesirii este un numar de tip intreg pozitiv, cuprins intre 1 si 5.";
// The number of inputs has this one text for both kinds of refusal, a letter as well as a 7.
const QString kCountRange5 =
    "Numarul de intrari este de tip intreg pozitiv. Introduceti va rog un numar cuprins intre 1 "
    "si 5.";
const QString kInvalidFile = kRefusedDataFileText;

}  // namespace

// Qt Test runs the private slots one by one. A slot ending in _data is not a test itself: it
// supplies the rows for the slot of the same name without that ending.
class DataPageTest : public QObject {
  Q_OBJECT
 private slots:
  void goodFileShowsSizesAndMovesToOutputIndex();
  void refusedFileRunsFileResetAndKeepsTable();
  void cancelledDialogChangesNothing();
  void emptyTableRefusesEveryOutputIndex();
  void outputIndexTestedAtEveryKey_data();
  void outputIndexTestedAtEveryKey();
  void pastedHexIndexIsAccepted();
  void outputConfirmedByEnterOrButtonAlike();
  void outputConfirmationMessagesForBlankIndex();
  void failedLoadClearsTheWindowAndKeepsTheEarlierTable();
  void inputCountTestedAtEveryKey_data();
  void inputCountTestedAtEveryKey();
  void twentyFiveInputsOfThirtyParameters();
  void loweringCountByTypingOver();
  void countConfirmationStopsAtBlankEditor();
  void blankEditorBeyondCountGivesNoMessage();
  void emptyingABoxLocksWhatFollows();
};

void DataPageTest::goodFileShowsSizesAndMovesToOutputIndex() {
  Window w;
  // The table goes into a subfolder so that the change of the current folder, checked at the end,
  // can be seen.
  QVERIFY(QDir(w.folder.path()).mkpath("data"));
  const QString path = w.WriteTable("data/t.txt", 4, 5);
  w.Choose(path);
  QVERIFY(w.prompts.boxes.empty());
  QCOMPARE(w.Box("Edit1")->text(), path);
  QCOMPARE(QString::fromStdString(w.state->DataFileName), path);
  QCOMPARE(w.Box("Edit2")->text(), QString("4"));
  QCOMPARE(w.Box("Edit3")->text(), QString("5"));
  // Enabled themselves, they stay inside the disabled information group.
  QVERIFY(w.Box("Edit2")->isEnabledTo(w.Get("GroupBox1")) && !w.Box("Edit2")->isEnabled());
  QVERIFY(w.Box("Edit3")->isEnabledTo(w.Get("GroupBox1")));
  QVERIFY(w.Box("Edit4")->isVisible() && w.Box("Edit4")->text().isEmpty());
  QCOMPARE(w.Focused(), w.Box("Edit4"));
  QVERIFY(!w.Btn("Button4")->isEnabled());
  // The canonical path has symbolic links resolved, so a temporary folder reached through a link
  // still compares equal.
  QCOMPARE(QDir::currentPath(), QDir(w.folder.filePath("data")).canonicalPath());
}

// The window is first taken as far as the input editors, so that the reset has sizes, confirmed
// values and visible editors to undo.
void DataPageTest::refusedFileRunsFileResetAndKeepsTable() {
  Window w;
  w.UpToEditors(w.WriteTable("good.txt", 4, 5), "2", "3");
  const QString bad = w.WriteFile("bad.txt", "1 2 x\r\n");
  w.Choose(bad);
  QCOMPARE(w.prompts.Messages(), QStringList{kInvalidFile});
  QCOMPARE(w.Box("Edit1")->text(), QString());
  // The state names the refused file although Edit1 is empty and the table is still that of
  // good.txt; the name alone does not tell which table is loaded.
  QCOMPARE(QString::fromStdString(w.state->DataFileName), bad);
  QCOMPARE(w.state->RowCount, 4);
  QCOMPARE(w.state->ParamCount, 5);
  for (const char* size : {"Edit2", "Edit3"}) {
    QCOMPARE(w.Box(size)->text(), QString("0"));
    // Here the boxes are disabled themselves, whereas after a good file they are disabled just
    // through their group.
    QVERIFY(!w.Box(size)->isEnabledTo(w.Get("GroupBox1")));
  }
  QVERIFY(w.Box("Edit4")->isHidden() && w.Box("Edit4")->text().isEmpty());
  QVERIFY(w.Box("Edit5")->isHidden() && w.Box("Edit5")->text().isEmpty());
  QVERIFY(w.Box("Edit26")->text().isEmpty() && w.Box("Edit27")->text().isEmpty());
  QVERIFY(!w.Btn("Button4")->isEnabled() && !w.Btn("Button5")->isEnabled());
  QVERIFY(w.Editor(1)->isHidden() && !w.Btn("Button6")->isEnabled());
  QCOMPARE(w.Editor(1)->text(), QString("1"));  // hidden, never cleared
}

void DataPageTest::cancelledDialogChangesNothing() {
  Window w;
  w.prompts.QueueCancel();
  w.Click("Button2");
  // One request shows that the dialog was really reached; without this check a dead button would
  // pass the test too.
  QCOMPARE(w.prompts.asks, 1);
  QVERIFY(w.prompts.boxes.empty());
  QVERIFY(w.Box("Edit1")->text().isEmpty() && w.Box("Edit4")->isHidden());
  QVERIFY(w.state->DataFileName.empty());
}

// With no parameters the permitted range runs from 1 to 0, so no index can satisfy it and each key
// is refused.
void DataPageTest::emptyTableRefusesEveryOutputIndex() {
  Window w;
  w.Choose(w.WriteFile("empty.txt", ""));
  QCOMPARE(w.Box("Edit2")->text(), QString("0"));
  QCOMPARE(w.Box("Edit3")->text(), QString("0"));
  for (const QString typed : {"1", "5", "9"}) {
    w.Type("Edit4", typed);
    // The refused key is removed from the box, so the next one is again tested alone and gives its
    // own message.
    QCOMPARE(w.Box("Edit4")->text(), QString());
  }
  const QString refusal =
      "Indexul iesirii este un numar de tip intreg pozitiv, cuprins intre 1 si 0.";
  QCOMPARE(w.prompts.Messages(), (QStringList{refusal, refusal, refusal}));
  QVERIFY(!w.Btn("Button4")->isEnabled());
}

// The columns are the keys typed, the messages expected, the text left in the box, and whether
// Button4 is then enabled. The tests run after each key, so a text can be refused halfway.
void DataPageTest::outputIndexTestedAtEveryKey_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QStringList>("messages");
  QTest::addColumn<QString>("left");
  QTest::addColumn<bool>("button4");
  QTest::newRow("in range") << "3" << QStringList{} << "3" << true;
  QTest::newRow("above ParamCount") << "7" << QStringList{kOutputRange5} << "" << false;
  // The 1 is accepted, then 12 exceeds 5 and the whole text is cleared, not just the 2.
  QTest::newRow("refused at the second key") << "12" << QStringList{kOutputRange5} << "" << false;
  QTest::newRow("letter") << "a" << QStringList{kOutputNotInteger5} << "" << false;
  // The minus is refused at once, so the 2 starts a fresh text.
  QTest::newRow("minus first") << "-2" << QStringList{kOutputNotInteger5} << "2" << true;
  QTest::newRow("zero first") << "0" << QStringList{kOutputRange5} << "" << false;
  // A single space counts as an empty box: it stays without a message, but there is nothing to
  // confirm. A second space turns the text into something that is not an integer.
  QTest::newRow("one space is blank") << " " << QStringList{} << " " << false;
  QTest::newRow("two spaces are not") << "  " << QStringList{kOutputNotInteger5} << "" << false;
}

void DataPageTest::outputIndexTestedAtEveryKey() {
  QFETCH(QString, typed);
  QFETCH(QStringList, messages);
  QFETCH(QString, left);
  QFETCH(bool, button4);
  Window w;
  // Five columns, to match the 5 in the expected messages.
  w.Choose(w.WriteTable("t.txt", 3, 5));
  w.Type("Edit4", typed);
  QCOMPARE(w.prompts.Messages(), messages);
  QCOMPARE(w.Box("Edit4")->text(), left);
  QCOMPARE(w.Btn("Button4")->isEnabled(), button4);
}

// The dollar sign marks a hexadecimal number in Pascal notation. Pasting brings the text in as one
// change, so the box tests "$3" whole and not a lone "$" first.
void DataPageTest::pastedHexIndexIsAccepted() {
  Window w;
  w.Choose(w.WriteTable("t.txt", 3, 5));
  QApplication::clipboard()->setText("$3");
  QTest::keyClick(w.Box("Edit4"), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(w.Box("Edit4")->text(), QString("$3"));
  w.Click("Button4");
  QVERIFY(w.prompts.boxes.empty());
  QCOMPARE(w.state->OutputIndex, 3);
  // The confirmed box repeats the text as entered, while the state holds the number 3.
  QCOMPARE(w.Box("Edit26")->text(), QString("$3"));
}

// Both ways of confirming must leave the same state, so each runs the same steps in a fresh
// window.
void DataPageTest::outputConfirmedByEnterOrButtonAlike() {
  for (bool byEnter : {true, false}) {
    Window w;
    w.Choose(w.WriteTable("t.txt", 3, 5));
    w.Type("Edit4", "4");
    w.Type("Edit5", "2");  // a count typed earlier is kept while Edit5 is hidden
    // Emptying the index hides the count box and disables its button, but keeps the 2 in it.
    // Confirming the index again brings the box back with the 2, so Button5 is enabled without
    // retyping.
    w.Empty(w.Box("Edit4"));
    QVERIFY(w.Box("Edit5")->isHidden() && !w.Btn("Button5")->isEnabled());
    w.Type("Edit4", "4");
    if (byEnter) {
      w.Enter("Edit4");
    } else {
      w.Click("Button4");
    }
    QVERIFY(w.prompts.boxes.empty());
    QCOMPARE(w.state->OutputIndex, 4);
    QCOMPARE(w.Box("Edit26")->text(), QString("4"));
    QVERIFY(w.Box("Edit5")->isVisible());
    QCOMPARE(w.Box("Edit5")->text(), QString("2"));
    QVERIFY(w.Btn("Button5")->isEnabled());
    QCOMPARE(w.Focused(), w.Box("Edit5"));
  }
}

// Typing the space gives no message of its own, so the two messages come from the two Enter
// presses: one on an empty box, one on a box holding a space.
void DataPageTest::outputConfirmationMessagesForBlankIndex() {
  Window w;
  w.Choose(w.WriteTable("t.txt", 3, 5));
  w.Enter("Edit4");
  w.Type("Edit4", " ");
  w.Enter("Edit4");
  QCOMPARE(w.prompts.Messages(), (QStringList{"Specificati mai intai indexul iesirii.",
                                              "Specificati mai intai indexul iesirii."}));
  QVERIFY(w.Box("Edit5")->isHidden() && w.state->OutputIndex == 0);
}

// A load that fails after its first line has been counted leaves the window
// as a refused file does: the file reset, no output to confirm; the earlier
// table stays whole in the state, its counts with it.
void DataPageTest::failedLoadClearsTheWindowAndKeepsTheEarlierTable() {
  Window w;
  w.Choose(w.WriteTable("t.txt", 3, 5));
  w.Type("Edit4", "5");
  // The first line counts three columns and the second fails on its first value. The letter in the
  // refused-file test leads to a plain message; this malformed number is reported through the
  // error box.
  w.Choose(w.WriteFile("broken.txt", "1 2 3\r\n1.2.3 4 5\r\n"));
  QCOMPARE(w.prompts.Errors(),
           QStringList{"Invalid numeric input.\nLinia 2: '1.2.3' nu este un numar."});
  QCOMPARE(w.Box("Edit1")->text(), QString());
  // ReadTable by itself leaves the new column count behind when a later line fails, here 3. The
  // state must nevertheless show 5, or the count would not fit the earlier table.
  QCOMPARE(w.state->ParamCount, 5);
  QCOMPARE(w.state->RowCount, 3);
  QCOMPARE(w.Box("Edit3")->text(), QString("0"));
  QVERIFY(w.Box("Edit4")->isHidden() && !w.Btn("Button4")->isEnabled());
}

// There is no column for the text left: a refused count leaves the box empty, which the test
// checks whenever Button5 is disabled.
void DataPageTest::inputCountTestedAtEveryKey_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QStringList>("messages");
  QTest::addColumn<bool>("button5");
  QTest::newRow("in range") << "5" << QStringList{} << true;
  QTest::newRow("above ParamCount") << "7" << QStringList{kCountRange5} << false;
  QTest::newRow("letter") << "x" << QStringList{kCountRange5} << false;
  QTest::newRow("minus first") << "-" << QStringList{kCountRange5} << false;
  QTest::newRow("zero first") << "0" << QStringList{kCountRange5} << false;
  QTest::newRow("two spaces") << "  " << QStringList{kCountRange5} << false;
}

void DataPageTest::inputCountTestedAtEveryKey() {
  QFETCH(QString, typed);
  QFETCH(QStringList, messages);
  QFETCH(bool, button5);
  Window w;
  w.Choose(w.WriteTable("t.txt", 3, 5));
  // The count box is hidden until the output index is confirmed, so these two steps must come
  // first.
  w.Type("Edit4", "1");
  w.Enter("Edit4");
  w.Type("Edit5", typed);
  QCOMPARE(w.prompts.Messages(), messages);
  QCOMPARE(w.Btn("Button5")->isEnabled(), button5);
  if (!button5) QCOMPARE(w.Box("Edit5")->text(), QString());
}

// A count of 25 is within the 30 parameters, so the range test lets it through, but the window has
// 20 input editors. Confirming it gives a message and lowers the count to 20.
void DataPageTest::twentyFiveInputsOfThirtyParameters() {
  Window w;
  w.UpToEditors(w.WriteTable("t.txt", 3, 30), "1", "25");
  QCOMPARE(
      w.prompts.Messages(),
      QStringList{"Ne scuzati dar nu putem afisa toate intrarile cerute. Numarul de intrari va "
                  "fi actualizat automat la valoarea maxima disponibila."});
  for (int k = 1; k <= 20; ++k) QVERIFY(w.Editor(k)->isVisible());
  QCOMPARE(w.state->InputCount, 20);
  // Edit5 and the state take the lowered count, while Edit27 goes on showing the 25 that was asked
  // for.
  QCOMPARE(w.Box("Edit5")->text(), QString("20"));
  QCOMPARE(w.Box("Edit27")->text(), QString("25"));
  QVERIFY(w.Btn("Button5")->isEnabled() && w.Btn("Button6")->isEnabled());
  QCOMPARE(w.Focused(), w.Editor(1));
}

void DataPageTest::loweringCountByTypingOver() {
  Window w;
  w.UpToEditors(w.WriteTable("t.txt", 24, 6), "1", "5");
  // The five editors are already on screen at this point, so confirming 3 has to hide editors 4
  // and 5 again.
  w.TypeOver(w.Box("Edit5"), "3");
  w.Click("Button5");
  QVERIFY(w.prompts.boxes.empty());
  QCOMPARE(w.state->InputCount, 3);
  QCOMPARE(w.Box("Edit27")->text(), QString("3"));
  // Only the editors in use stay on screen.
  for (int k = 1; k <= 20; ++k) QCOMPARE(w.Editor(k)->isVisible(), k <= 3);
}

void DataPageTest::countConfirmationStopsAtBlankEditor() {
  Window w;
  w.UpToEditors(w.WriteTable("t.txt", 3, 5), "1", "3");
  // The editor lies within the count of 3, so the confirmation must name it and move the focus
  // there.
  w.Empty(w.Editor(2));
  w.Enter("Edit5");
  QCOMPARE(w.prompts.Messages(), QStringList{"Introduceti valoarea index-ului intrarii 2."});
  QCOMPARE(w.Focused(), w.Editor(2));
  QVERIFY(!w.Btn("Button6")->isEnabled());

  // Drops the prompts recorded so far, so that the next comparison sees just what follows.
  w.prompts.Forget();
  // Enter still answers in the empty box, with a message, while the click on the disabled button
  // adds none; hence a single message in the list.
  w.Empty(w.Box("Edit5"));
  w.Enter("Edit5");
  w.Click("Button5");  // disabled with the blank count: the click does nothing
  QCOMPARE(w.prompts.Messages(), QStringList{"Specificati mai intai indexul intrarii."});
}

// The editor lies beyond the count and was emptied while it was shown: it
// takes no part, and the confirmation moves on to editor 1.
void DataPageTest::blankEditorBeyondCountGivesNoMessage() {
  Window w;
  w.UpToEditors(w.WriteTable("t.txt", 24, 6), "1", "5");
  // The order matters: editor 5 must be emptied while it is visible, since emptying the count
  // afterwards hides it.
  w.Empty(w.Editor(5));
  w.Empty(w.Box("Edit5"));
  QVERIFY(w.Editor(5)->isHidden());
  // Editor 5 is blank, but a count of 3 takes in editors 1 to 3, so the blank one must neither
  // stop the confirmation nor keep Button6 disabled.
  w.Type("Edit5", "3");
  w.Enter("Edit5");
  QVERIFY(w.prompts.boxes.empty());
  QCOMPARE(w.Focused(), w.Editor(1));
  QVERIFY(w.Editor(5)->isHidden() && w.Editor(3)->isVisible());
  QVERIFY(w.Btn("Button6")->isEnabled());
}

// The three boxes stand for three depths of reset: an input editor undoes the selection, the count
// also the inputs, and the output index also the output.
void DataPageTest::emptyingABoxLocksWhatFollows() {
  for (const char* emptied : {"Edit5", "Edit4", "Edit6"}) {
    Window w;
    // The selection has to be validated first; otherwise the second page would be disabled from
    // the start and the checks on it would prove nothing.
    w.Validate(w.WriteTable("t.txt", 12, 5), "1", {"2", "3"});
    QVERIFY(w.Get("TabSheet2")->isEnabled());
    w.Empty(w.Box(emptied));
    QVERIFY(w.prompts.boxes.empty());
    // Every level runs the selection reset.
    QVERIFY(!w.Get("TabSheet2")->isEnabled() && !w.Btn("Button3")->isEnabled());
    QVERIFY(!w.Box("Edit48")->isEnabled() && !w.Btn("Button6")->isEnabled());
    QVERIFY(w.Mirror(1)->isHidden() && w.Mirror(2)->isHidden());
    // True for Edit5 and Edit4. Emptying Edit5, for example, hides the editors, clears Edit27 and
    // disables Button5, while Edit26, Edit5 and Button4 stay as they were, because the output
    // level below is false.
    const bool inputs = QString(emptied) != "Edit6";
    QCOMPARE(w.Editor(1)->isHidden(), inputs);
    QCOMPARE(w.Box("Edit27")->text().isEmpty(), inputs);
    QCOMPARE(w.Btn("Button5")->isEnabled(), !inputs);
    const bool output = QString(emptied) == "Edit4";
    QCOMPARE(w.Box("Edit26")->text().isEmpty(), output);
    QCOMPARE(w.Box("Edit5")->isHidden(), output);
    QCOMPARE(w.Btn("Button4")->isEnabled(), !output);
    QCOMPARE(w.Editor(2)->text(), QString("3"));  // hidden editors keep their text
  }
}

// The generated moc file is included after it because the class with Q_OBJECT is declared in this
// source and not in a header; without it the program would not link.
QTEST_MAIN(DataPageTest)
#include "datapage_test.moc"
