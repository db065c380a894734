// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard and screen-reader helpers for the forms.
#pragma once

#include <QString>
#include <initializer_list>

class QWidget;

// A caption as it is shown: a single "&" marks the letter of the Alt key
// and is not shown, "&&" shows one "&".
QString ShownCaption(const QString& caption);

// Gives every button, label and group box in the window, and every page of
// its page controls, its shown caption as accessible name. A caption that
// changes later has to be named again.
void NameAfterCaptions(QWidget& window);

// The focus frame drawn from the start and after every focus move, also
// after a click or a move by the program: the style draws it only after a
// move by the keyboard otherwise, which hides where Enter or Space would act.
void KeepFocusFrameShown(QWidget& window);

// Tab moves through the controls in the order given.
void ChainTabOrder(std::initializer_list<QWidget*> controls);
