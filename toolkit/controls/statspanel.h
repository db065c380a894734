// SPDX-License-Identifier: GPL-3.0-or-later
// A scrolling page of statistics: paragraphs of text and tables, one under
// the other. Numbers are shown with a few significant digits; the tooltips
// and the copies give them whole. Each table is a grid sized to show all
// its rows and columns, at least as wide as the page, reached with Tab and
// named for screen readers by its caption; headers and remarks of several
// words wrap where the table would be wider than the page, and only a
// table whose numbers alone are wider makes the page scroll, never the
// table itself. Ctrl+C in a table asks for it (or its selection) to be copied as
// tab-separated text with its header, and the window decides where. Each
// showing opens the page at its top.
#pragma once

#include <QList>
#include <QScrollArea>
#include <QString>

#include "shared/present/texttable.h"
#include "toolkit/controls/textgrid.h"

class QLabel;
class QVBoxLayout;

class StatsPanel : public QScrollArea {
  Q_OBJECT
 public:
  explicit StatsPanel(const QString& emptyText, QWidget* parent = nullptr);

  // Everything removed; the empty text shown.
  void Clear();
  // A paragraph, one line per item, wrapped at the page's width.
  void AddLines(const std::vector<std::string>& lines);
  TextGrid* AddTable(const TextTable& table);
  const QList<TextGrid*>& Tables() const { return tables_; }

 signals:
  void CopyAsked(TextGrid* table);

 protected:
  void showEvent(QShowEvent* event) override;
  // Any widget, under what the page shows.
  void AddWidget(QWidget* widget);
  int ContentRoom() const;

 private:
  QString emptyText_;
  QWidget* content_;
  QVBoxLayout* layout_;
  QLabel* emptyNote_ = nullptr;
  QList<TextGrid*> tables_;
};
