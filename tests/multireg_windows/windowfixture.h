// SPDX-License-Identifier: GPL-3.0-or-later
// The multireg window on real widgets for one test: a fresh state, the fake
// prompts, the shown and active window, and a fresh temporary folder that is
// the current folder while the test runs. Typing goes key by key.
#pragma once

#include <QApplication>
#include <QtTest>
#include <memory>

#include "multireg/core/multistate.h"
#include "multireg/windows/tform1.h"
#include "tests/support/activewindow.h"
#include "tests/support/fakeprompts.h"
#include "tests/support/numbertable.h"
#include "tests/support/windowfolder.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/editbox.h"
#include "toolkit/controls/pagecontrol.h"
#include "toolkit/controls/reportbox.h"

class Window {
 public:
  Window() : state(std::make_unique<MultiState>()) {
    form = std::make_unique<TForm1>(prompts, *state);
    form->show();
    MakeActiveWindow(form.get());
    if (!QTest::qWaitForWindowActive(form.get())) qWarning("the window did not become active");
  }

  template <class Control = QWidget>
  Control* Get(const QString& name) const {
    auto* control = form->findChild<Control*>(name);
    if (control == nullptr) qFatal("no control %s", qPrintable(name));
    return control;
  }
  EditBox* Box(const QString& name) const { return Get<EditBox>(name); }
  Button* Btn(const QString& name) const { return Get<Button>(name); }
  EditBox* Editor(int k) const { return Box(QStringLiteral("Edit%1").arg(k + 5)); }
  EditBox* Mirror(int k) const { return Box(QStringLiteral("Edit%1").arg(k + 27)); }
  QWidget* Focused() const { return form->focusWidget(); }

  // A table file in the test's folder; returns its full path.
  QString WriteFile(const QString& name, const QByteArray& content) const {
    return folder.Write(name, content);
  }
  // A NumberTable of rows x params.
  QString WriteTable(const QString& name, int rows, int params) const {
    return WriteFile(name, NumberTable(rows, params));
  }

  void Choose(const QString& path) {
    prompts.QueueFile(path);
    Click("Button2");
  }
  void Click(const QString& button) { QTest::mouseClick(Btn(button), Qt::LeftButton); }
  void Type(EditBox* box, const QString& text) { QTest::keyClicks(box, text); }
  void Type(const QString& box, const QString& text) { Type(Box(box), text); }
  void Enter(EditBox* box) { QTest::keyClick(box, Qt::Key_Return); }
  void Enter(const QString& box) { Enter(Box(box)); }
  // Selects the whole text and types over it, never making the box empty.
  void TypeOver(EditBox* box, const QString& text) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    Type(box, text);
  }
  // Selects the whole text and deletes it, as a user empties a box.
  void Empty(EditBox* box) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
  }

  // The usual path up to the input editors: a table, the output index and
  // the number of inputs, both confirmed by Enter.
  void UpToEditors(const QString& table, const QString& output, const QString& count) {
    Choose(table);
    Type("Edit4", output);
    Enter("Edit4");
    Type("Edit5", count);
    Enter("Edit5");
  }
  // Types the input indices over editors 1 .. n, moving on with Enter.
  void FillEditors(const QStringList& indices) {
    for (int k = 1; k <= indices.size(); ++k) TypeOver(Editor(k), indices[k - 1]);
  }
  // The whole selection: the table, the output, as many inputs as are
  // given, then "Validare intrari".
  void Validate(const QString& table, const QString& output, const QStringList& inputs) {
    UpToEditors(table, output, QString::number(inputs.size()));
    FillEditors(inputs);
    Click("Button6");
  }

  FakePrompts prompts;
  WindowFolder folder;
  std::unique_ptr<MultiState> state;
  std::unique_ptr<TForm1> form;
};

// Three inputs and an output (column 4); column 5 holds a zero.
inline const QByteArray kProcessTable =
    "1 4 2.5 10.1 3\r\n"
    "2 3 1.5 11.9 0\r\n"
    "3 5 2.0 16.2 2\r\n"
    "4 2 3.5 15.8 5\r\n"
    "5 6 1.0 21.1 1\r\n"
    "6 1 2.5 19.7 4\r\n";
