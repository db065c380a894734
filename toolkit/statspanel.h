// A scrolling page of statistics: paragraphs of text and tables, one under
// the other. Each table is a grid sized to show all its rows, reached with
// Tab and named for screen readers by its caption; Ctrl+C in it asks for the
// table (or its selection) to be copied as tab-separated text with its
// header, and the window decides where.
#pragma once

#include <QList>
#include <QScrollArea>
#include <QString>

#include "textgrid.h"
#include "texttable.h"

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

 private:
  void AddWidget(QWidget* widget);

  QString emptyText_;
  QWidget* content_;
  QVBoxLayout* layout_;
  QLabel* emptyNote_ = nullptr;
  QList<TextGrid*> tables_;
};
