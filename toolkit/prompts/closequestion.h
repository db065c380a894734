// SPDX-License-Identifier: GPL-3.0-or-later
// A main window that asks before it closes while a run's results are
// shown, whichever way the close comes: its own exit button (which only
// closes the window), the title bar's close box, Alt+F4, or the desktop
// ending the session. Without results it closes at once; the question's
// default answer keeps the window.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "toolkit/prompts/prompts.h"

class QSessionManager;
class QWidget;

class CloseQuestion : public QObject {
 public:
  CloseQuestion(QWidget& window, Prompts& prompts, QString question,
                std::function<bool()> resultsShown);

  // Whether the window may close now: nothing to lose, a yes to the
  // question, or a session end already agreed to.
  bool MayClose();
  // The desktop is ending the session: a no cancels the end, a yes
  // lets the window close without asking again.
  void SessionEnding(QSessionManager& manager);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Prompts& prompts_;
  QString question_;
  std::function<bool()> resultsShown_;
  bool sessionEndAgreed_ = false;
};
