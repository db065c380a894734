#include "notebox.h"

NoteBox::NoteBox(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // A thin margin: a box a few line heights tall shows that many lines.
  document()->setDocumentMargin(1);
}
