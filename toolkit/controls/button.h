// SPDX-License-Identifier: GPL-3.0-or-later
// A push button that a focused user presses with Space or Enter, with the
// hand cursor over it, as over every control that acts on a click.
#pragma once

#include <QPushButton>

class Button : public QPushButton {
  Q_OBJECT
 public:
  explicit Button(const QString& caption, QWidget* parent = nullptr)
      : QPushButton(caption, parent) {
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
