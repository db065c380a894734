// SPDX-License-Identifier: GPL-3.0-or-later
// The contrast of a control's text as drawn: in its picture, inset to leave
// out a frame, the most common colour is the background, and the pixel
// furthest from it in contrast is the core of a letter.
#pragma once

#include <QHash>
#include <QImage>
#include <QWidget>

#include "toolkit/controls/contrast.h"

inline double DrawnTextContrast(QWidget& control, int inset = 0) {
  const QRect inside = control.rect().adjusted(inset, inset, -inset, -inset);
  const QImage picture = control.grab(inside).toImage().convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, int> counts;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
  QRgb background = 0;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      background = it.key();
    }
  }
  double best = 1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    best = std::max(best, ContrastRatio(QColor(it.key()), QColor(background)));
  return best;
}
