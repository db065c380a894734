// SPDX-License-Identifier: GPL-3.0-or-later
// The content of a prediction page: a box of values, one row a line (typed,
// or pasted from a spreadsheet's cells), a button that computes, and the
// results below as lines and a table that copies as tab-separated text. With
// the inverse direction, a choice between reading y from x and x from
// measured y, with the number k of readings averaged in each y; with marks,
// a switch for showing the results on a chart. Ctrl+Enter in the values box
// and Enter in the k box compute as the button does.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSize>
#include <QString>
#include <QWidget>

#include "toolkit/controls/button.h"
#include "toolkit/controls/editbox.h"
#include "toolkit/controls/statspanel.h"

// The texts of the page that both windows show; captions with their Alt
// letters.
struct PredictionPageTexts {
  const char* tab;
  const char* compute;    // the button that computes
  const char* copyTable;  // the button that copies the whole table
  const char* marks;      // the chart marks' switch
  const char* howTo;      // the keys, above the results
  const char* forward;    // the two directions
  const char* inverse;
  const char* replicates;         // the k box's caption
  const char* empty;              // the results before a Calcul
  const char* resultsName;        // the results' name for screen readers
  const char* replicatesRefused;  // a k that is not a whole number from 1
};

class PredictionPage : public QWidget {
  Q_OBJECT
 public:
  struct Options {
    bool inverse = false;  // the two directions and the k box
    bool marks = false;    // the chart marks' switch
    QSize area;            // the page's size, which the content fills
  };
  PredictionPage(Options options, const PredictionPageTexts& texts, QWidget* parent = nullptr);

  bool InverseChosen() const { return InverseButton != nullptr && InverseButton->isChecked(); }
  // The caption above the values box, with its Alt letter.
  void SetValuesCaption(const QString& caption) { ValuesLabel->setText(caption); }

  QLabel* ValuesLabel = nullptr;
  QPlainTextEdit* ValuesBox = nullptr;
  QRadioButton* ForwardButton = nullptr;
  QRadioButton* InverseButton = nullptr;
  QLabel* ReplicatesLabel = nullptr;
  EditBox* ReplicatesBox = nullptr;
  Button* ComputeButton = nullptr;
  Button* CopyButton = nullptr;  // the whole table
  QCheckBox* MarksBox = nullptr;
  QLabel* HowToLabel = nullptr;
  StatsPanel* Results = nullptr;

 signals:
  void ComputeAsked();
  void DirectionChanged();
  void MarksSwitched();
  void CopyAsked(TextGrid* table);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateDirectionControls(const PredictionPageTexts& texts);
};
