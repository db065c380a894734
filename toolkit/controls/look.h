// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers for building forms the way their tables describe them: a
// control with its name, place and size, the button-face colour, fonts in
// pixels.
#pragma once

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QWidget>

// Names the control (its object name is the name used in the form's code)
// and puts it at (left, top) with the given size in its container.
template <class Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(name);
  control->setGeometry(left, top, width, height);
  return control;
}

inline QColor ButtonFaceColor() {
  return QApplication::palette().color(QPalette::Button);
}

// Window background and the base of edit boxes, grids and text boxes.
inline void SetButtonFaceBackground(QWidget& widget) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, ButtonFaceColor());
  palette.setColor(QPalette::Base, ButtonFaceColor());
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

// The base of an edit box in the window's own colour, as a display rather
// than an input.
inline void SetWindowColorBase(QWidget& widget) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  widget.setPalette(palette);
}

// The font of the control in bold, or with its weight set to regular; the
// weight is then the control's own and no longer follows its container's.
inline void SetBold(QWidget& control, bool bold) {
  QFont font = control.font();
  font.setBold(bold);
  control.setFont(font);
}

// A group box's title in bold; the controls inside keep a regular weight.
inline void SetBoldTitle(QWidget& groupBox) {
  for (QWidget* child : groupBox.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    SetBold(*child, child->font().bold());
  SetBold(groupBox, true);
}

// A font of the given pixel size. The families are tried in turn, the base
// font's family last; the narrow ones come first because the sizes of the
// controls were made for a narrow font.
inline QFont PixelFont(const QFont& base, int pixels, bool bold, const QStringList& families = {}) {
  QFont font = base;
  if (!families.isEmpty()) font.setFamilies(families + QStringList{base.family()});
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// The form's own font: the one its sizes were made for, then fonts of about
// its width.
inline QStringList FormFontFamilies() {
  return {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
          QStringLiteral("Arial"), QStringLiteral("DejaVu Sans Condensed")};
}

// A label as wide as its text where the font is wider than the one its size
// was made for, rather than clipping the text.
inline void FitLabelToText(QLabel& label) {
  int width = label.sizeHint().width();
  if (width > label.width()) label.resize(width, label.height());
}
