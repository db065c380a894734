// SPDX-License-Identifier: GPL-3.0-or-later
// Everything a statistics page shows, as text, top to bottom: each
// paragraph as shown (with its whole text after "whole: " where the page
// shortens its numbers), each table's caption and then its rows, the cells
// separated by " | ", a shortened cell as "shown [whole]". A test compares
// it with the page it pinned, so that a change of any word or digit shows.
#pragma once

#include <QLabel>
#include <QLayout>
#include <QString>

#include "toolkit/controls/statspanel.h"
#include "toolkit/controls/textgrid.h"

inline QString GridText(const TextGrid& grid) {
  QString text;
  for (int row = 0; row < grid.RowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < grid.ColumnCount(); ++column) {
      const QString shown = grid.Cell(column, row);
      const QString whole = grid.WholeText(column, row);
      cells << (shown == whole ? shown : shown + " [" + whole + "]");
    }
    text += cells.join(" | ") + "\n";
  }
  return text;
}

inline QString StatsPageText(const StatsPanel& page) {
  QString text;
  const QLayout* layout = page.widget()->layout();
  for (int i = 0; i < layout->count(); ++i) {
    QWidget* widget = layout->itemAt(i)->widget();
    if (const auto* label = qobject_cast<QLabel*>(widget)) {
      text += label->text() + "\n";
      if (!label->toolTip().isEmpty()) text += "whole: " + label->toolTip() + "\n";
    } else if (const auto* grid = qobject_cast<TextGrid*>(widget)) {
      text += GridText(*grid);
    }
  }
  return text;
}
