// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls/readablenumber.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Sign, whole part, separator and fraction, exponent.
const QRegularExpression& NumberPattern() {
  static const QRegularExpression pattern(
      QStringLiteral(R"((-?)(\d+)(?:([.,])(\d+))?(?:E([+-]?\d+))?)"));
  return pattern;
}

// The digits rounded half up to their first `keep`, the carry included:
// "1999" kept to 2 is "20", and "999" kept to 2 is "100".
QString RoundDigits(const QString& digits, int keep) {
  QString kept = digits.left(keep);
  if (keep >= digits.size() || digits[keep] < QLatin1Char('5')) return kept;
  for (qsizetype i = kept.size() - 1; i >= 0; --i) {
    if (kept[i] != QLatin1Char('9')) {
      kept[i] = QChar(kept[i].unicode() + 1);
      return kept;
    }
    kept[i] = QLatin1Char('0');
  }
  return QLatin1Char('1') + kept;
}

QString WithoutTrailingZeros(QString fraction) {
  while (fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
  return fraction;
}

QString Joined(const QString& sign, const QString& whole, const QString& separator,
               const QString& fraction) {
  const QString rest = WithoutTrailingZeros(fraction);
  return sign + whole + (rest.isEmpty() ? QString() : separator + rest);
}

qsizetype LeadingZeros(const QString& digits) {
  return std::find_if(digits.begin(), digits.end(), [](QChar c) { return c != QLatin1Char('0'); }) -
         digits.begin();
}

// The number whose parts the pattern matched, shortened. A rounding that
// carries into a new leading digit (0.99999995 to 1, 9.9999999E-7 to 1E-6)
// would read as a round value that the number is not: then more digits
// are kept, up to the whole text.
QString Shortened(const QRegularExpressionMatch& m, int digits) {
  const QString sign = m.captured(1), whole = m.captured(2), fraction = m.captured(4);
  const QString separator = m.captured(3).isEmpty() ? QStringLiteral(".") : m.captured(3);
  const QString all = whole + fraction;
  const qsizetype leadingZeros = LeadingZeros(all);
  if (m.hasCaptured(5)) {
    // d,ddddd E n
    for (int keep = digits; keep < all.size() - leadingZeros; ++keep) {
      const QString kept = RoundDigits(all, keep);
      if (kept.size() > keep) continue;
      const qsizetype wholeSize = std::min<qsizetype>(whole.size(), kept.size());
      return Joined(sign, kept.left(wholeSize), separator, kept.mid(wholeSize)) + QLatin1Char('E') +
             m.captured(5);
    }
    return m.captured(0);
  }
  // The whole part stays whole; the fraction keeps what the digits leave.
  for (int significant = digits;; ++significant) {
    const qsizetype keep = std::max<qsizetype>(whole.size(), leadingZeros + significant);
    if (keep >= all.size()) return m.captured(0);
    const QString kept = RoundDigits(all, static_cast<int>(keep));
    if (kept.size() > keep || LeadingZeros(kept) < std::min(leadingZeros, keep)) continue;
    return Joined(sign, kept.left(whole.size()), separator, kept.mid(whole.size()));
  }
}

}  // namespace

QString ReadableNumber(const QString& text, int digits) {
  const QRegularExpressionMatch m = NumberPattern().match(
      text, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
  if (!m.hasMatch() || m.capturedLength(0) != text.size()) return text;
  return Shortened(m, digits);
}

QString ReadableNumbers(const QString& line, int digits) {
  QString result;
  qsizetype from = 0;
  QRegularExpressionMatchIterator it = NumberPattern().globalMatch(line);
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    result += line.mid(from, m.capturedStart(0) - from) + Shortened(m, digits);
    from = m.capturedEnd(0);
  }
  return result + line.mid(from);
}
