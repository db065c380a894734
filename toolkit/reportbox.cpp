#include "reportbox.h"

#include <QFile>
#include <QFontDatabase>

#include "runerrors.h"

ReportBox::ReportBox(QWidget* parent) : QPlainTextEdit(parent) {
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
  QFile file(path);
  if (!file.exists()) throw InputOutputError(2);
  if (!file.open(QIODevice::ReadOnly)) throw InputOutputError(5);
  // The report files are 8-bit text with CR LF line ends.
  QString text = QString::fromLatin1(file.readAll());
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  setPlainText(text);
}
