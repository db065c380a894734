// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls/pagecontrol.h"

#include <QShortcut>
#include <QShowEvent>
#include <QTabBar>

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
  connect(this, &QTabWidget::currentChanged, this, [this](int index) {
    // Adding the first page while the window is built selects it; that is
    // not a showing: the page is shown when the window appears.
    if (!isVisible() || index < 0) return;
    emit PageShown(widget(index));
    KeepFocusOnPage(widget(index));
  });
  TakePageKeys();
}

void PageControl::ShowPageAfter(int step) {
  if (count() == 0) return;
  setCurrentIndex((currentIndex() + step + count()) % count());
}

void PageControl::showEvent(QShowEvent* event) {
  QTabWidget::showEvent(event);
  if (!event->spontaneous() && currentWidget() != nullptr) emit PageShown(currentWidget());
}

// The tab widget changes pages by these keys only while the focus is inside
// it; the window's shortcuts reach them from EXIT and the other controls
// outside it as well.
void PageControl::TakePageKeys() {
  QWidget* window = parentWidget() != nullptr ? parentWidget()->window() : this;
  const QKeySequence next(Qt::CTRL | Qt::Key_Tab);
  const QList<QKeySequence> previous = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)};
  connect(new QShortcut(next, window), &QShortcut::activated, this, [this] { ShowPageAfter(1); });
  for (const QKeySequence& keys : previous) {
    connect(new QShortcut(keys, window), &QShortcut::activated, this,
            [this] { ShowPageAfter(-1); });
  }
}

void PageControl::KeepFocusOnPage(QWidget* page) {
  QWidget* focused = window()->focusWidget();
  if (focused == this || focused == tabBar() || (focused != nullptr && page->isAncestorOf(focused)))
    return;
  if (page->isEnabledTo(this)) {
    for (QWidget* next = page->nextInFocusChain(); next != page && page->isAncestorOf(next);
         next = next->nextInFocusChain()) {
      if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(page) &&
          next->isEnabledTo(page)) {
        next->setFocus(Qt::TabFocusReason);
        return;
      }
    }
  }
  setFocus(Qt::TabFocusReason);
}
