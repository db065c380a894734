// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of a laid-out report: every text as wide as its box at most, in
// its own font on the device it is drawn on, and every box inside the text
// area of its page. The faults found, one line each; none when all fits.
#pragma once

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "toolkit/report/reportlayout.h"

inline QStringList CutTexts(const std::vector<LaidOutPage>& pages, QSizeF area,
                            const QPaintDevice& device) {
  // Positions are kept as reals: a hundredth of a device unit is rounding.
  constexpr double kSlack = 0.01;
  const QRectF page(QPointF(0, 0), area);
  QStringList faults;
  for (size_t n = 0; n < pages.size(); ++n) {
    for (const PlacedText& text : pages[n].Texts) {
      const QFontMetricsF metrics(text.Font, &device);
      const double width =
          std::max(metrics.horizontalAdvance(text.Text), metrics.boundingRect(text.Text).width());
      if (width > text.Box.width() + kSlack)
        faults << QStringLiteral("page %1: '%2' is %3 wide in a box of %4")
                      .arg(n + 1)
                      .arg(text.Text)
                      .arg(width)
                      .arg(text.Box.width());
      if (!page.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(text.Box))
        faults << QStringLiteral("page %1: '%2' lies beyond the page").arg(n + 1).arg(text.Text);
    }
  }
  return faults;
}
