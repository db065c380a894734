// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls/accessibility.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QWidget>

// Derives screen-reader names from captions, chains the Tab order and keeps the focus frame drawn.
// The helpers share no state; the naming pass runs each caption through ShownCaption and reaches
// just the controls that exist at the call.
QString ShownCaption(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      // The character after an ampersand is taken unexamined, so "A&&B &C" gives "A&B C"; an
      // ampersand at the end gives nothing.
      ++i;
      if (i == caption.size()) break;
    }
    shown += caption[i];
  }
  return shown;
}

void NameAfterCaptions(QWidget& window) {
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      button->setAccessibleName(ShownCaption(button->text()));
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
      label->setAccessibleName(ShownCaption(label->text()));
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
      group->setAccessibleName(ShownCaption(group->title()));
    } else if (auto* pages = qobject_cast<QTabWidget*>(control)) {
      for (int i = 0; i < pages->count(); ++i)
        pages->widget(i)->setAccessibleName(ShownCaption(pages->tabText(i)));
    }
  }
}

void ChainTabOrder(std::initializer_list<QWidget*> controls) {
  QWidget* previous = nullptr;
  for (QWidget* control : controls) {
    if (previous != nullptr) QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

void KeepFocusFrameShown(QWidget& window) {
  window.setAttribute(Qt::WA_KeyboardFocusChange);
  // With the window as context the connection ends with it, so the captured reference is not used
  // after the window is gone.
  QObject::connect(qApp, &QApplication::focusChanged, &window, [&window](QWidget*, QWidget* now) {
    if (now == nullptr || now->window() != &window) return;
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    now->update();
  });
}
