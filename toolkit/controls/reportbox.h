// SPDX-License-Identifier: GPL-3.0-or-later
// A read-only multi-line box that shows a report file: no word wrap, the
// vertical scroll bar always shown and the horizontal one where a line is
// wider than the box, a fixed-pitch font so the columns line up.
#pragma once

#include <QPlainTextEdit>
#include <string>

class ReportBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit ReportBox(QWidget* parent = nullptr);

  void Clear() { clear(); }
  // Replaces the content with the file's text, line by line. A file that is
  // missing or cannot be read raises the InputOutputError of its code, one
  // that is not a regular file FileRefusedError; the content stays then.
  void LoadFile(const QString& path);
  // The bytes of a report file, read already.
  void ShowFileText(const std::string& bytes);
  // How much wider than now the box must be to show lines of this many
  // characters beside its vertical scroll bar.
  int WidthMissingFor(int characters) const;

 private:
  static QFont ReportFont();
};
