// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of a shown window against the screen it is on: the frame on the
// screen, the window no larger than the free area, every control reachable
// by scrolling, and the extra room of a larger window given to the controls
// meant to grow. The screen is the one of the test run (the offscreen
// platform's screen, set by its configuration file and QT_SCALE_FACTOR).
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "toolkit/controls/reportbox.h"
#include "toolkit/controls/textgrid.h"
#include "toolkit/controls/windowfit.h"

inline ScrollingSurface* SurfaceOf(QWidget& window) {
  return window.findChild<ScrollingSurface*>("Surface");
}

// Whether the control lies whole inside the window's view once the scroll
// bars are moved to bring its top left corner as near the view's as they
// go; a control larger than the view fills it from that corner.
inline bool Reachable(QWidget& window, QWidget& control) {
  ScrollingSurface* surface = SurfaceOf(window);
  QScrollArea& scroller = surface->Scroller();
  const QPoint place = control.mapTo(surface, QPoint(0, 0));
  scroller.horizontalScrollBar()->setValue(place.x());
  scroller.verticalScrollBar()->setValue(place.y());
  QWidget* view = scroller.viewport();
  const QRect shown(control.mapTo(view, QPoint(0, 0)), control.size().boundedTo(view->size()));
  return view->rect().contains(shown);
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

// The picture of the window when `page` of `pages` is shown: the page's tab
// and the first line of the scrolling panel on it are in view and drawn,
// the panel opened at its top, and the window itself, once it has room for
// a panel at all, does not scroll around it.
inline void CheckPanelPageOpensAtItsTop(QWidget& window, QTabWidget& pages, QWidget& page,
                                        QScrollArea& panel) {
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  pages.setCurrentWidget(&page);
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  QScrollArea& outer = SurfaceOf(window)->Scroller();
  if (window.width() >= 480 && window.height() >= 360) {
    QVERIFY(!outer.horizontalScrollBar()->isVisible());
    QVERIFY(!outer.verticalScrollBar()->isVisible());
  }
  QCOMPARE(panel.verticalScrollBar()->value(), 0);
  QWidget* view = outer.viewport();
  const QRect shown(QPoint(0, 0), view->size());
  QTabBar* tabs = pages.tabBar();
  const QRect tab = tabs->tabRect(pages.indexOf(&page)).translated(tabs->mapTo(view, QPoint(0, 0)));
  QVERIFY2(shown.contains(tab), "the page's tab is out of view");
  auto* first = panel.widget()->findChild<QLabel*>();
  QVERIFY(first != nullptr);
  const QRect line(first->mapTo(view, QPoint(0, 0)),
                   QSize(first->width(), first->fontMetrics().height()));
  const QRect panelView(panel.viewport()->mapTo(view, QPoint(0, 0)), panel.viewport()->size());
  // Its start at least: a page narrower than its tables scrolls sideways.
  const QRect visible = line & panelView & shown;
  QVERIFY2(visible.topLeft() == line.topLeft() && visible.height() == line.height() &&
               visible.width() >= std::min(line.width(), 200),
           "the first line is out of view");
  // Drawn: the line holds dark text on the light page.
  const QImage picture = view->grab(visible).toImage();
  int dark = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) dark += qGray(picture.pixel(x, y)) < 100 ? 1 : 0;
  QVERIFY2(dark > 20, "the first line shows no text");
}

// Every grid and report box of the window, on whatever page, shows its
// content whole: no horizontal scroll bar and no cell cut short. Where the
// free area is as wide as the window's design, the window itself does not
// scroll sideways either.
inline void CheckNothingScrollsSideways(QWidget& window, QTabWidget& pages);

// Every table of a statistics or prediction panel shows its cells whole,
// remarks and headers wrapped, and the panel does not scroll sideways.
inline void CheckPanelFitsItsTables(QScrollArea& panel) {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  QVERIFY2(panel.horizontalScrollBar()->maximum() == 0, qPrintable(panel.objectName()));
  for (auto* grid : panel.findChildren<TextGrid*>()) {
    for (int row = 0; row < grid->RowCount(); ++row)
      for (int column = 0; column < grid->ColumnCount(); ++column)
        QVERIFY2(!grid->IsCut(column, row),
                 qPrintable(
                     QString("cell %1, %2: %3").arg(column).arg(row).arg(grid->Cell(column, row))));
  }
}

inline void CheckNothingScrollsSideways(QWidget& window, QTabWidget& pages) {
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  for (int page = 0; page < pages.count(); ++page) {
    pages.setCurrentIndex(page);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    for (auto* box : pages.widget(page)->findChildren<QAbstractScrollArea*>()) {
      if (qobject_cast<TextGrid*>(box) == nullptr && qobject_cast<ReportBox*>(box) == nullptr)
        continue;
      QVERIFY2(!box->horizontalScrollBar()->isVisible(), qPrintable(box->objectName()));
      if (auto* grid = qobject_cast<TextGrid*>(box)) {
        for (int row = 0; row < grid->RowCount(); ++row)
          for (int column = 0; column < grid->ColumnCount(); ++column)
            QVERIFY2(!grid->IsCut(column, row), qPrintable(QString("%1 cell %2, %3: %4")
                                                               .arg(grid->objectName())
                                                               .arg(column)
                                                               .arg(row)
                                                               .arg(grid->Cell(column, row))));
      }
    }
  }
  const QSize frame = window.frameGeometry().size() - window.size();
  if (window.screen()->availableGeometry().width() >=
      SurfaceOf(window)->Designed().width() + frame.width())
    QVERIFY(!SurfaceOf(window)->Scroller().horizontalScrollBar()->isVisible());
}
