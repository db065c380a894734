// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/prompts/closequestion.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QWidget>

#include "toolkit/prompts/guard.h"

// Keeps a window open while resultsShown_ reports true and the user has not agreed to close. As an
// event filter it puts the window's close events to MayClose. The end of a session arrives at
// SessionEnding instead, which may ask beforehand and records the agreement in sessionEndAgreed_,
// so that the close event that follows passes without a second question.
CloseQuestion::CloseQuestion(QWidget& window, Prompts& prompts, QString question,
                             std::function<bool()> resultsShown)
    : QObject(&window),
      prompts_(prompts),
      question_(std::move(question)),
      resultsShown_(std::move(resultsShown)) {
  window.installEventFilter(this);
  ConnectGuarded(qGuiApp, &QGuiApplication::commitDataRequest, this, &CloseQuestion::SessionEnding,
                 prompts_);
}

bool CloseQuestion::MayClose() {
  if (sessionEndAgreed_ || !resultsShown_()) return true;
  // Stays false if the question throws, so a failed prompt keeps the window.
  bool yes = false;
  RunGuarded(prompts_, [&] { yes = prompts_.AskYesNo(question_); });
  return yes;
}

void CloseQuestion::SessionEnding(QSessionManager& manager) {
  // A session manager that allows no question ends the session anyway;
  // the reports are on disk already.
  if (!resultsShown_() || !manager.allowsInteraction()) {
    sessionEndAgreed_ = true;
    return;
  }
  const bool yes = MayClose();
  manager.release();
  if (yes) {
    sessionEndAgreed_ = true;
  } else {
    manager.cancel();
  }
}

bool CloseQuestion::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Close || MayClose()) return QObject::eventFilter(watched, event);
  event->ignore();
  return true;
}
