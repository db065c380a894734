// SPDX-License-Identifier: GPL-3.0-or-later
// The one guard of every event handler: a run-time error of the core (or
// any other exception, a failed allocation among them, or one that is not a
// std::exception at all) ends the handler and is shown in the error box,
// its text first and the line that explains it under it; what the
// handler had changed before stays changed, unless a step undoes itself on
// the way out (OnFailure), and Qt never sees an exception.
//
// Handlers are connected through ConnectGuarded, which puts the guard
// around them, so that their bodies hold none of their own. RunGuarded is
// for the few that Qt calls without a connection: event filters and the
// questions asked while a window closes.
#pragma once

#include <QObject>
#include <QString>
#include <type_traits>
#include <utility>

#include "shared/base/runerrors.h"
#include "toolkit/prompts/prompts.h"

template <class Body>
void RunGuarded(Prompts& prompts, Body&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    // A run-time error, or one of the library's such as a failed allocation.
    prompts.ShowError(QString::fromStdString(ErrorBoxMessage(e)));
  } catch (...) {
    prompts.ShowError(QString::fromStdString(UnknownErrorBoxMessage()));
  }
}

namespace guard_detail {

// The guarded callable takes the handler's own parameters, so that Qt
// passes it as many of the signal's arguments as the handler takes.
template <class Lambda>
struct LambdaHandler : LambdaHandler<decltype(&Lambda::operator())> {};

template <class Closure, class... Args>
struct LambdaHandler<void (Closure::*)(Args...) const> {
  template <class Handler>
  static auto Guarded(Prompts& prompts, Handler handler) {
    return [&prompts, handler = std::move(handler)](Args... args) {
      RunGuarded(prompts, [&] { handler(args...); });
    };
  }
};

}  // namespace guard_detail

// handler, a member function of receiver, run inside RunGuarded.
template <class Receiver, class Object, class... Args>
auto Guarded(Prompts& prompts, Receiver* receiver, void (Object::*handler)(Args...)) {
  return [&prompts, receiver, handler](Args... args) {
    RunGuarded(prompts, [&] { (receiver->*handler)(args...); });
  };
}

// handler, a lambda, run inside RunGuarded.
template <class Handler>
auto Guarded(Prompts& prompts, Handler handler) {
  return guard_detail::LambdaHandler<Handler>::Guarded(prompts, std::move(handler));
}

// Connects signal of sender to handler, run inside RunGuarded on every
// emission while receiver lives: a member function of receiver, or a lambda
// for which receiver is the context.
template <class Sender, class Signal, class Receiver, class Handler>
QMetaObject::Connection ConnectGuarded(Sender* sender, Signal signal, Receiver* receiver,
                                       Handler handler, Prompts& prompts) {
  if constexpr (std::is_member_function_pointer_v<Handler>) {
    return QObject::connect(sender, signal, receiver, Guarded(prompts, receiver, handler));
  } else {
    return QObject::connect(sender, signal, receiver, Guarded(prompts, std::move(handler)));
  }
}
