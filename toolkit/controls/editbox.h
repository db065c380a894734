// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line edit box. Changed runs on every change of the text, whatever
// its cause, nested in the step that changed it; setting the text it
// already holds is no change. KeyPressed sees each character key before the
// box handles it; Enter arrives as character 13.
#pragma once

#include <QLineEdit>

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
