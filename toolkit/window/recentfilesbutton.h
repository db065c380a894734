// SPDX-License-Identifier: GPL-3.0-or-later
// A small arrow button beside a window's file button, opening a menu of the
// recent data files, the reload of the current file (Ctrl+R or F5 anywhere
// in the window) and the clearing of the list. The same menu opens on a
// right click of the file button.
#pragma once

#include <QAction>
#include <QMenu>
#include <QToolButton>

// The menu's entries with their Alt letters.
struct RecentFilesTexts {
  const char* hint;    // the button's tip
  const char* name;    // its name for screen readers
  const char* reload;  // of the current file
  const char* clear;   // of the list
  const char* none;    // in place of the files while there are none
};

class RecentFilesButton : public QToolButton {
  Q_OBJECT
 public:
  // window: where Ctrl+R and F5 reload; fileButton: where a right click
  // opens the menu too.
  RecentFilesButton(QWidget& window, QWidget& fileButton, const RecentFilesTexts& texts,
                    QWidget* parent);

  QMenu* Menu() const { return menu_; }
  QAction* ReloadAction() const { return reload_; }

 signals:
  void FileChosen(const QString& path);
  void ReloadAsked();

 private:
  void ListFiles();

  QMenu* menu_;
  QAction* reload_;
  QAction* clear_;
  QString none_;
};
