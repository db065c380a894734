// SPDX-License-Identifier: GPL-3.0-or-later
#include "reportbox.h"

#include <QFile>
#include <QFontDatabase>

#include "fileopen.h"
#include "focusoutline.h"

ReportBox::ReportBox(QWidget* parent) : QPlainTextEdit(parent) {
  OutlineWhenFocused(*this);
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setFont(ReportFont());
}

// The report columns line up only in a font whose characters are all equally
// wide. The system's fixed font comes last: on some systems it names a font
// that is monospaced in its letters but not in every character.
QFont ReportBox::ReportFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setFamilies({"DejaVu Sans Mono", "Liberation Mono", font.family()});
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

void ReportBox::LoadFile(const QString& path) {
  // Opened as the core opens its files: a special file is refused, never
  // waited on. The report files are 8-bit text with CR LF line ends.
  const std::string bytes = ReadRegularFile(QFile::encodeName(path).toStdString());
  QString text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  setPlainText(text);
}
