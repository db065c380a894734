// SPDX-License-Identifier: GPL-3.0-or-later
// The window with the real message box and file dialog: a box opened in the
// middle of a keystroke is closed with Enter and the rule goes on after it.
#include <QFileDialog>
#include <QMessageBox>

#include "tests/multireg_windows/windowfixture.h"
#include "tests/support/modal.h"
#include "toolkit/prompts/qtprompts.h"

namespace {

const QString kTitle = "Program pentru analiza de regresie multipla";

struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

void CloseBoxWithEnter(SeenBox& seen) {
  WhenModalIs<QMessageBox>([&seen](QMessageBox* box) {
    seen = {box->windowTitle(), box->text(), box->icon()};
    QTest::keyClick(box, Qt::Key_Return);
  });
}

}  // namespace

class RealPromptsTest : public QObject {
  Q_OBJECT
 private slots:
  void messageBoxInsideKeystroke();
};

void RealPromptsTest::messageBoxInsideKeystroke() {
  const WindowFolder folder;
  const QString path = folder.Write("t.txt", "1 2 3\r\n4 5 7\r\n");

  QtPrompts prompts(kTitle, kPromptTexts);
  auto state = std::make_unique<MultiState>();
  TForm1 form(prompts, *state);
  form.show();
  WhenModalIs<QFileDialog>([&path](QFileDialog* dialog) {
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept();
  });
  QTest::mouseClick(form.findChild<QPushButton*>("Button2"), Qt::LeftButton);
  auto* edit4 = form.findChild<EditBox*>("Edit4");
  QCOMPARE(form.findChild<EditBox*>("Edit3")->text(), QString("3"));

  SeenBox seen;
  CloseBoxWithEnter(seen);
  QTest::keyClicks(edit4, "7");
  QCOMPARE(seen.title, kTitle);
  QCOMPARE(seen.text,
           QString("Indexul iesirii este un numar de tip intreg pozitiv, cuprins intre 1 si 3."));
  QCOMPARE(seen.icon, QMessageBox::NoIcon);
  QCOMPARE(edit4->text(), QString());

  QTest::keyClicks(edit4, "2");
  QTest::keyClick(edit4, Qt::Key_Return);
  QCOMPARE(state->OutputIndex, 2);
  QVERIFY(form.findChild<EditBox*>("Edit5")->isVisible());
}

QTEST_MAIN(RealPromptsTest)
#include "realprompts_test.moc"
