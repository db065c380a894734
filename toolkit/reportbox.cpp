#include "reportbox.h"

#include <QFile>
#include <QFontDatabase>

#include "runerrors.h"

ReportBox::ReportBox(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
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
