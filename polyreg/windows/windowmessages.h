#pragma once

// Shown after a chart has been put on the clipboard.
inline constexpr const char* kChartCopiedMessage = "Graficul a fost copiat in Clipboard.";
