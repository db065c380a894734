// The texts that only the windows show: the program's title and the
// messages that are not shared with regfit (those are in
// polyreg/core/messages.h).
#pragma once

// The title of the message boxes.
inline constexpr const char* kProgramTitle = "Program de regresie polinomiala";

// Shown after a chart has been put on the clipboard.
inline constexpr const char* kChartCopiedMessage = "Graficul a fost copiat in Clipboard.";
