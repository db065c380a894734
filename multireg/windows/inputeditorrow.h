// SPDX-License-Identifier: GPL-3.0-or-later
// One input index editor k (1 .. 20) of the "Intrari" group together with
// its label, its mirror box in the current-settings group and that box's
// label. All twenty rows are built by MakeInputEditorRow; the rules that the
// editors carry live in TForm1 and take the row's number.
#pragma once

#include <QLabel>
#include <QString>

#include "toolkit/controls/editbox.h"

struct InputEditorRow {
  int k = 0;
  EditBox* editor = nullptr;      // Edit(k + 5), text "k" at start
  QLabel* label = nullptr;        // Label7 for k = 1, Label(k + 7) after
  EditBox* mirror = nullptr;      // Edit(k + 27), read-only, text "k" at start
  QLabel* mirrorLabel = nullptr;  // Label(k + 27)
  QString enterMissingMessage;    // Enter in the empty editor

  void ShowEditor(bool shown) const {
    editor->setVisible(shown);
    label->setVisible(shown);
  }
  void ShowMirror(bool shown) const {
    mirror->setVisible(shown);
    mirrorLabel->setVisible(shown);
  }
};

// Creates row k, hidden: the editor and its label in editorParent, the
// mirror and its label in mirrorParent, each named and placed.
InputEditorRow MakeInputEditorRow(int k, QWidget* editorParent, QWidget* mirrorParent);
