// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls/notebox.h"

#include "toolkit/controls/focusoutline.h"

NoteBox::NoteBox(QWidget* parent) : QPlainTextEdit(parent) {
  OutlineWhenFocused(*this);
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // A thin margin: a box a few line heights tall shows that many lines.
  document()->setDocumentMargin(1);
}
