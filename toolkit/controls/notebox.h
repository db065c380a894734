// SPDX-License-Identifier: GPL-3.0-or-later
// A small read-only box of a few lines that wrap at its width, such as the
// goodness of a fit under a report.
#pragma once

#include <QPlainTextEdit>
#include <QString>

class NoteBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit NoteBox(QWidget* parent = nullptr);

  void Show(const QString& text) { setPlainText(text); }
  void Clear() { clear(); }
};
