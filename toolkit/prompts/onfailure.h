// SPDX-License-Identifier: GPL-3.0-or-later
// An action for a step that fails part way: run when the scope is left by
// an exception, and never otherwise. The exception goes on to the handler's
// guard as before; the action only puts the window back into a state that
// cannot be mistaken for the step's result. It must not throw: it runs
// while the exception is on its way.
#pragma once

#include <exception>
#include <utility>

template <class Action>
class OnFailure {
 public:
  explicit OnFailure(Action action) : action_(std::move(action)) {}
  ~OnFailure() {
    if (std::uncaught_exceptions() > exceptionsAtStart_) action_();
  }
  OnFailure(const OnFailure&) = delete;
  OnFailure& operator=(const OnFailure&) = delete;

 private:
  Action action_;
  int exceptionsAtStart_ = std::uncaught_exceptions();
};
