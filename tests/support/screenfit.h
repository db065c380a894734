// Checks of a shown window against the screen it is on: the frame on the
// screen, the window no larger than the free area, every control reachable
// by scrolling, and the extra room of a larger window given to the controls
// meant to grow. The screen is the one of the test run (the offscreen
// platform's screen, set by its configuration file and QT_SCALE_FACTOR).
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "windowfit.h"

inline ScrollingSurface* SurfaceOf(QWidget& window) {
  return window.findChild<ScrollingSurface*>("Surface");
}

// Whether the control lies whole inside the window's view once the scroll
// bars are moved to bring its top left corner as near the view's as they go.
inline bool Reachable(QWidget& window, QWidget& control) {
  ScrollingSurface* surface = SurfaceOf(window);
  QScrollArea& scroller = surface->Scroller();
  const QPoint place = control.mapTo(surface, QPoint(0, 0));
  scroller.horizontalScrollBar()->setValue(place.x());
  scroller.verticalScrollBar()->setValue(place.y());
  QWidget* view = scroller.viewport();
  return view->rect().contains(QRect(control.mapTo(view, QPoint(0, 0)), control.size()));
}

inline void CheckFitsScreen(QWidget& window) {
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const QRect free = window.screen()->availableGeometry();
  QVERIFY2(free.contains(window.frameGeometry()),
           qPrintable(QString("frame %1,%2 %3x%4 on a free area of %5x%6")
                          .arg(window.frameGeometry().x())
                          .arg(window.frameGeometry().y())
                          .arg(window.frameGeometry().width())
                          .arg(window.frameGeometry().height())
                          .arg(free.width())
                          .arg(free.height())));
  ScrollingSurface* surface = SurfaceOf(window);
  QVERIFY(surface != nullptr);
  const QSize designed = surface->Designed();
  QVERIFY(surface->width() >= designed.width() && surface->height() >= designed.height());
  // A screen with room to spare shows the window at its designed size.
  if (free.width() >= designed.width() + 100 && free.height() >= designed.height() + 100)
    QCOMPARE(window.size(), designed);
  // Scrolling reaches every button, the far ones first.
  QList<QAbstractButton*> buttons = window.findChildren<QAbstractButton*>();
  std::reverse(buttons.begin(), buttons.end());
  for (QAbstractButton* button : buttons) {
    if (!button->isVisibleTo(&window) || qobject_cast<QScrollBar*>(button->parent())) continue;
    QVERIFY2(Reachable(window, *button), qPrintable(button->objectName()));
  }
}

// The window made larger than its design by extra.
inline void GrowBy(QWidget& window, QSize extra) {
  window.resize(SurfaceOf(window)->Designed() + extra);
  QApplication::processEvents();
}
