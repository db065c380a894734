// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows of polyreg on a fresh state, with the fake prompts, working
// in a temporary folder of their own that is the current folder (the runs
// write their files there).
#pragma once

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

#include "polyreg/core/polystate.h"
#include "polyreg/windows/tform1.h"
#include "polyreg/windows/tform2.h"
#include "tests/support/fakeprompts.h"
#include "tests/support/windowfolder.h"
#include "toolkit/controls/accessibility.h"

// Five points and the file that has them.
inline constexpr const char* kFivePoints = "1 2.1\r\n2 3.9\r\n3 9.2\r\n4 15.8\r\n5 25.1\r\n";

struct Forms {
  Forms() { form1.show(); }

  QString Write(const QString& name, const QByteArray& contents) {
    return dir.Write(name, contents);
  }
  // The user picks the file in the dialog.
  void Load(const QString& name) {
    prompts.QueueFile(dir.filePath(name));
    form1.Button2->click();
  }
  // Degree typed key by key, then "OK".
  void Run(const QString& degree) {
    form1.Edit2->clear();
    QTest::keyClicks(form1.Edit2, degree);
    form1.Button3->click();
  }
  // The results window as the user first sees it; it makes its controls
  // when it is first shown or given results.
  TForm2& ShownResults() {
    form2.show();
    return form2;
  }
  static QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "(missing)";
    return QString::fromLatin1(file.readAll()).replace("\r\n", "\n");
  }

  WindowFolder dir;
  FakePrompts prompts;
  PolyState state;
  TForm2 form2{prompts};
  TForm1 form1{prompts, state, form2};
};

// The caption, title or text that a control shows; a button's Alt letter
// is underlined, not shown as "&".
inline QString ShownText(QWidget* control) {
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return ShownCaption(button->text());
  if (auto* group = qobject_cast<QGroupBox*>(control)) return group->title();
  return control->windowTitle();
}

inline bool AllCellsEmpty(const TextGrid& grid) {
  for (int row = 0; row < grid.RowCount(); ++row) {
    for (int column = 0; column < grid.ColumnCount(); ++column) {
      if (!grid.Cell(column, row).isEmpty()) return false;
    }
  }
  return true;
}

inline QColor CornerColour(const QImage& image) {
  return image.pixelColor(1, 1);
}
