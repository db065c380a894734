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

// Tab moves through the controls in the order given.
void ChainTabOrder(std::initializer_list<QWidget*> controls);
