// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line edit box. Changed runs on every change of the text, whatever
// its cause, nested in the step that changed it; setting the text it
// already holds is no change. KeyPressed sees each character key before the
// box handles it; Enter arrives as character 13. An Alt or Meta key with a
// character types nothing and is not reported.
#pragma once

#include <QLineEdit>

class QKeyEvent;

// An Alt or Meta key with a character that no shortcut took, such as the
// mnemonic of a button on a page not shown: Qt's edit boxes type its letter
// over the selected text, a desktop edit box types nothing. AltGr, which
// writes characters on many layouts, is not the Alt modifier.
bool IsAltCharacterKey(const QKeyEvent& event);

class EditBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit EditBox(QWidget* parent = nullptr);

 signals:
  void Changed();
  void KeyPressed(QChar key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
