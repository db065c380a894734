#include "fitstatsbox.h"

#include "localedecimal.h"
#include "numberformats.h"

namespace {

constexpr QChar kNoBreak(0x00A0);

QString Value(const std::optional<long double>& value, char decimalSeparator) {
  if (!value) return QStringLiteral("-");
  return QString::fromStdString(FormatGeneral(*value, decimalSeparator));
}

// "name = value", kept on one line.
QString Item(const QString& name, const std::optional<long double>& value, char separator) {
  return QString(name).replace(' ', kNoBreak) + kNoBreak + '=' + kNoBreak + Value(value, separator);
}

}  // namespace

QString FitStatisticsText(const FitGoodness& fit, char decimalSeparator) {
  QString text = Item(QString::fromUtf8("R²"), fit.RSquared, decimalSeparator) + "   " +
                 Item(QString::fromUtf8("R² ajustat"), fit.AdjustedRSquared, decimalSeparator) +
                 "   " + Item("abaterea reziduala", fit.StandardError, decimalSeparator) +
                 "\nerori standard:";
  for (size_t j = 0; j < fit.Coefficients.size(); ++j) {
    text += (j == 0 ? " a" : ", a") + QString::number(j) + kNoBreak +
            Value(fit.Coefficients[j].StandardError, decimalSeparator);
  }
  return text;
}

FitStatsBox::FitStatsBox(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // A thin margin: a box a few line heights tall shows that many lines.
  document()->setDocumentMargin(1);
}

void FitStatsBox::Show(const FitGoodness& fit) {
  setPlainText(FitStatisticsText(fit, LocaleDecimalSeparator()));
}
