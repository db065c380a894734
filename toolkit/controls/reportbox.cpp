// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls/reportbox.h"

#include <QFile>
#include <QFontDatabase>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>

#include "shared/io/fileopen.h"
#include "toolkit/controls/focusoutline.h"

ReportBox::ReportBox(QWidget* parent) : QPlainTextEdit(parent) {
  OutlineWhenFocused(*this);
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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

int ReportBox::WidthMissingFor(int characters) const {
  // The document's margins at both sides, the frame, the scroll bar, and
  // room for the cursor at a line's end.
  const int text = fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('0')));
  const int margins = static_cast<int>(2 * document()->documentMargin()) + 2 * frameWidth() +
                      style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) +
                      cursorWidth() + 2;
  return std::max(0, text + margins - width());
}

void ReportBox::LoadFile(const QString& path) {
  // Opened as the core opens its files: a special file is refused, never
  // waited on. The report files are 8-bit text with CR LF line ends.
  ShowFileText(ReadRegularFile(QFile::encodeName(path).toStdString()));
}

void ReportBox::ShowFileText(const std::string& bytes) {
  QString text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  setPlainText(text);
}
