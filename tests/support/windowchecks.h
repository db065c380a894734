// SPDX-License-Identifier: GPL-3.0-or-later
// Checks on real windows shared by the window tests: dropping files on a
// control, the place of a control among its siblings, the Alt letters of
// the buttons and the path of Tab.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QMetaType>
#include <QMimeData>
#include <QTabBar>
#include <QUrl>
#include <QtTest>
#include <memory>

#include "tests/support/fakeprompts.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/notebox.h"
#include "toolkit/controls/reportbox.h"
#include "toolkit/controls/statspanel.h"
#include "toolkit/controls/textgrid.h"

// The ways a main window is closed: its own exit button, a close by the
// program, and the window system's close (the title bar's box, Alt+F4, the
// desktop closing its windows at logout), which comes to the window as a
// spontaneous close event.
enum class CloseWay { ExitButton, Program, WindowSystem };
Q_DECLARE_METATYPE(CloseWay)

inline void CloseBy(QWidget& window, QAbstractButton& exitButton, CloseWay way) {
  if (way == CloseWay::ExitButton) {
    exitButton.click();
  } else if (way == CloseWay::Program) {
    window.close();
  } else {
    QCloseEvent event;
    QApplication::sendEvent(window.windowHandle(), &event);
  }
}

// Drags the data over the control and drops it there.
inline void Drop(QWidget* control, const QMimeData& data) {
  const QPoint centre = control->rect().center();
  QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(control, &enter);
  QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(control, &drop);
  QApplication::processEvents();
}

inline std::unique_ptr<QMimeData> Files(const QStringList& paths) {
  auto data = std::make_unique<QMimeData>();
  QList<QUrl> urls;
  for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
  data->setUrls(urls);
  return data;
}

// Whether the control lies inside its container and clear of its shown
// siblings.
inline bool PlacedClear(QWidget* control) {
  if (!control->parentWidget()->rect().contains(control->geometry())) return false;
  for (QWidget* other :
       control->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (other != control && other->isVisibleTo(control->parentWidget()) &&
        other->geometry().intersects(control->geometry()))
      return false;
  }
  return true;
}

// The Alt letters of the window's push buttons, each in the caption after "&".
inline QStringList AltLetters(QWidget& window) {
  QStringList letters;
  for (Button* button : window.findChildren<Button*>()) {
    const QString caption = button->text();
    const qsizetype at = caption.indexOf('&');
    if (at >= 0 && at + 1 < caption.size()) letters << caption.mid(at + 1, 1).toUpper();
  }
  return letters;
}

// The controls that Tab visits from the focused one, by name; the tab bar
// of a page control goes by the page control's name.
inline QStringList TabStops(QWidget& window, int count) {
  QStringList names;
  for (int i = 0; i < count; ++i) {
    QWidget* focused = window.focusWidget();
    if (qobject_cast<QTabBar*>(focused) != nullptr) focused = focused->parentWidget();
    names << (focused != nullptr ? focused->objectName() : QString("(none)"));
    QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
  }
  return names;
}

// A grid, a report or statistics box, or a statistics page: what shows data
// to read and copy rather than take input.
inline bool ShowsData(QWidget* control) {
  return qobject_cast<TextGrid*>(control) != nullptr ||
         qobject_cast<ReportBox*>(control) != nullptr ||
         qobject_cast<NoteBox*>(control) != nullptr ||
         qobject_cast<StatsPanel*>(control) != nullptr;
}

// Tab from the page's first stop until the focus leaves the page or comes
// back to a control already visited: every grid, box and table shown on
// the page is visited, after the page's other controls, with its focus
// outline in view, and Ctrl+C there puts text on the clipboard (a
// statistics page's own frame holds no text: its tables copy).
inline void CheckTabReachesEveryTable(QWidget& page, QWidget& first, FakePrompts& prompts) {
  QList<QWidget*> visited;
  first.setFocus(Qt::TabFocusReason);
  for (QWidget* now = QApplication::focusWidget();
       now != nullptr && page.isAncestorOf(now) && !visited.contains(now);
       now = QApplication::focusWidget()) {
    visited << now;
    if (ShowsData(now)) {
      auto* outline = now->findChild<QWidget*>("FocusOutline", Qt::FindDirectChildrenOnly);
      QVERIFY2(outline != nullptr && outline->isVisible(), qPrintable(now->objectName()));
      if (qobject_cast<StatsPanel*>(now) == nullptr) {
        const int copies = prompts.textCopies;
        QTest::keyClick(now, Qt::Key_C, Qt::ControlModifier);
        QVERIFY2(prompts.textCopies == copies + 1, qPrintable(now->objectName()));
      }
    }
    QTest::keyClick(now, Qt::Key_Tab);
  }
  for (QWidget* shown : page.findChildren<QWidget*>()) {
    if (ShowsData(shown) && shown->isVisibleTo(&page))
      QVERIFY2(visited.contains(shown), qPrintable(shown->objectName() + " not reached by Tab"));
  }
  const auto firstData = std::find_if(visited.begin(), visited.end(), ShowsData);
  QVERIFY2(std::all_of(firstData, visited.end(), ShowsData),
           "a control comes after the tables in the Tab order");
}
