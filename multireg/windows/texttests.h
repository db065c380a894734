// The two tests every rule of the window applies to a box's text.
#pragma once

#include <QString>
#include <optional>

// The empty text or exactly one space; two spaces are not blank.
bool IsBlank(const QString& text);
// The value of an integer text; nothing when the text is not one.
std::optional<int> IntegerValue(const QString& text);
// The value of a text that passed the integer test when it last changed.
int ValueOf(const QString& text);
