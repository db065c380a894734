// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls/editbox.h"

#include <QKeyEvent>

EditBox::EditBox(QWidget* parent) : QLineEdit(parent) {
  // textChanged is emitted synchronously, for the program's changes too, and
  // not at all when the text stays the same.
  connect(this, &QLineEdit::textChanged, this, [this] {
    // A box that only shows a text shows it from its start.
    if (isReadOnly()) setCursorPosition(0);
    emit Changed();
  });
}

bool IsAltCharacterKey(const QKeyEvent& event) {
  return (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) && !event.text().isEmpty() &&
         event.text().front().isPrint();
}

void EditBox::keyPressEvent(QKeyEvent* event) {
  if (IsAltCharacterKey(*event)) {
    event->ignore();
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit KeyPressed(QChar(13));
  } else if (!event->text().isEmpty()) {
    emit KeyPressed(event->text().front());
  }
  QLineEdit::keyPressEvent(event);
}
