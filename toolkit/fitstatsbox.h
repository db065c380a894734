// The goodness of a fit under its report: R², adjusted R², the residual
// standard error, then the standard error of every coefficient, in a small
// read-only box. Values are in the general format with the locale's decimal
// separator; a value the data leave undefined shows as "-".
#pragma once

#include <QPlainTextEdit>
#include <QString>

#include "leastsquares.h"

// Two lines: the three statistics of the fit, then the coefficient errors
// a0, a1, ... Within an item the blanks do not break.
QString FitStatisticsText(const FitGoodness& fit, char decimalSeparator);

class FitStatsBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit FitStatsBox(QWidget* parent = nullptr);

  void Show(const FitGoodness& fit);
  void Clear() { clear(); }
};
