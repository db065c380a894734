// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls/contrast.h"

#include <QPalette>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// Makes disabled text readable by blending its colour towards the enabled one until the contrast
// suffices. KeepDisabledTextReadable takes the colours from the widget's palette, Readable tries
// the blends for each text role, and ContrastRatio judges them by relative luminance.
double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& c) {
  return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double share) {
  auto mixed = [share](float a, float b) { return static_cast<float>(a + (b - a) * share); };
  return QColor::fromRgbF(mixed(from.redF(), to.redF()), mixed(from.greenF(), to.greenF()),
                          mixed(from.blueF(), to.blueF()));
}

// The disabled colour moved towards the enabled one just far enough to be
// readable on every background.
QColor Readable(const QColor& disabled, const QColor& enabled,
                std::initializer_list<QColor> backgrounds) {
  constexpr int kSteps = 20;
  // Step 0 tries the disabled colour itself, so one that is readable already stays. The blend
  // grows by 5 % a step up to 95 %; after that the enabled colour is returned, whatever its
  // contrast.
  for (int step = 0; step < kSteps; ++step) {
    const QColor colour = Mix(disabled, enabled, static_cast<double>(step) / kSteps);
    if (std::all_of(backgrounds.begin(), backgrounds.end(), [&](const QColor& background) {
          // The margin asks for 4.6, so a small loss in rounding the colour still leaves 4.5.
          return ContrastRatio(colour, background) >= kReadableContrast + 0.1;
        }))
      return colour;
  }
  return enabled;
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  // Lighter over darker makes the order of the arguments irrelevant, and 0.05 keeps the divisor
  // above zero: white and black give 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void KeepDisabledTextReadable(QWidget& widget) {
  QPalette palette = widget.palette();
  const auto colour = [&](QPalette::ColorGroup group, QPalette::ColorRole role) {
    return palette.color(group, role);
  };
  const std::initializer_list<QColor> backgrounds = {colour(QPalette::Disabled, QPalette::Window),
                                                     colour(QPalette::Disabled, QPalette::Base),
                                                     colour(QPalette::Disabled, QPalette::Button)};
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(
        QPalette::Disabled, role,
        Readable(colour(QPalette::Disabled, role), colour(QPalette::Active, role), backgrounds));
  }
  widget.setPalette(palette);
}
