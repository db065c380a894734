// A read-only multi-line box that shows a report file: no word wrap, both
// scroll bars always shown, a fixed-pitch font so the columns line up.
#pragma once

#include <QPlainTextEdit>

class ReportBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit ReportBox(QWidget* parent = nullptr);

  void Clear() { clear(); }
  // Replaces the content with the file's text, line by line. A missing file
  // raises InputOutputError(2), one that cannot be read InputOutputError(5).
  void LoadFile(const QString& path);

 private:
  static QFont ReportFont();
};
