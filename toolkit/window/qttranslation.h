// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (the file dialogs, the standard buttons, the edit and
// scroll-bar menus) in Romanian, like the programs' own texts.
#pragma once

// Installs the Romanian translation of those texts, whatever the system's
// language; false when it cannot be loaded (the texts stay in English).
bool InstallRomanianQtTexts();
