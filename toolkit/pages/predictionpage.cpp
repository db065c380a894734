// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/pages/predictionpage.h"

#include <QKeyEvent>

#include "toolkit/controls/editbox.h"
#include "toolkit/controls/look.h"

namespace {

constexpr int kLeft = 8;
constexpr int kValuesWidth = 200;
// 8 + 200 + 12 = 220, the left edge of everything beside the values box.
constexpr int kRight = kLeft + kValuesWidth + 12;

}  // namespace

// Positions are computed once from options.area. With an area of 800 by 400 and no inverse
// direction, bottom is 392, top is 28, and Results starts at y 92, 572 wide and 300 high.
PredictionPage::PredictionPage(Options options, const PredictionPageTexts& texts, QWidget* parent)
    : QWidget(parent) {
  ValuesLabel = Place(new QLabel(this), "ValuesLabel", kLeft, 8, kValuesWidth + 8, 16);
  const int bottom = options.area.height() - 8;
  ValuesBox = Place(new QPlainTextEdit(this), "ValuesBox", kLeft, 28, kValuesWidth, bottom - 28);
  // Tab moves on; the values are separated by line ends and blanks.
  ValuesBox->setTabChangesFocus(true);
  ValuesBox->installEventFilter(this);
  ValuesLabel->setBuddy(ValuesBox);
  if (options.inverse) CreateDirectionControls(texts);
  // The direction controls end at y 100 (the k box, 76 + 24), so the buttons below them start at
  // 108; without them the buttons line up with the values box at 28.
  const int top = options.inverse ? 108 : 28;
  ComputeButton = Place(new Button(QString::fromUtf8(texts.compute), this), "ComputeButton", kRight,
                        top, 90, 25);
  CopyButton = Place(new Button(QString::fromUtf8(texts.copyTable), this), "CopyButton",
                     kRight + 100, top, 120, 25);
  if (options.marks) {
    MarksBox = Place(new QCheckBox(QString::fromUtf8(texts.marks), this), "MarksBox", kRight + 236,
                     top + 3, 300, 20);
    // The clicked signal comes from the user's action and not from setChecked, so setting the box
    // in code emits no MarksSwitched.
    connect(MarksBox, &QCheckBox::clicked, this, &PredictionPage::MarksSwitched);
  }
  const int width = options.area.width() - kRight - 8;
  HowToLabel = Place(new QLabel(this), "HowToLabel", kRight, top + 30, width, 32);
  HowToLabel->setWordWrap(true);
  HowToLabel->setText(QString::fromUtf8(texts.howTo));
  Results = Place(new StatsPanel(QString::fromUtf8(texts.empty), this), "Results", kRight, top + 64,
                  width, bottom - top - 64);
  connect(ComputeButton, &QPushButton::clicked, this, &PredictionPage::ComputeAsked);
  connect(Results, &StatsPanel::CopyAsked, this, &PredictionPage::CopyAsked);
  connect(CopyButton, &QPushButton::clicked, this, [this] {
    if (!Results->Tables().isEmpty()) {
      // The handler of CopyAsked copies the table's SelectionText, so a selection of some cells is
      // dropped first; this button is for the whole table. With no table it does nothing.
      Results->Tables().front()->clearSelection();
      emit CopyAsked(Results->Tables().front());
    }
  });
}

void PredictionPage::CreateDirectionControls(const PredictionPageTexts& texts) {
  ForwardButton = Place(new QRadioButton(QString::fromUtf8(texts.forward), this), "ForwardButton",
                        kRight, 28, 300, 20);
  InverseButton = Place(new QRadioButton(QString::fromUtf8(texts.inverse), this), "InverseButton",
                        kRight, 52, 320, 20);
  ForwardButton->setChecked(true);
  ReplicatesLabel = Place(new QLabel(QString::fromUtf8(texts.replicates), this), "ReplicatesLabel",
                          kRight + 20, 80, 230, 16);
  ReplicatesBox = Place(new EditBox(this), "ReplicatesBox", kRight + 254, 76, 40, 24);
  ReplicatesBox->setText("1");
  ReplicatesLabel->setBuddy(ReplicatesBox);
  ReplicatesBox->setEnabled(false);
  // Radio buttons with the same parent exclude each other, so watching this one alone reports a
  // change either way, and just once.
  connect(InverseButton, &QRadioButton::toggled, this, [this](bool inverse) {
    ReplicatesBox->setEnabled(inverse);
    emit DirectionChanged();
  });
  connect(ReplicatesBox, &EditBox::KeyPressed, this, [this](QChar key) {
    // Character 13 is the carriage return.
    if (key == QChar(13)) emit ComputeAsked();
  });
}

bool PredictionPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ValuesBox && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Return and the keypad's Enter both count. Control is tested as a bit, so Ctrl+Shift+Enter
    // computes too; a plain Enter goes on to the box as a line break.
    if (enter && (key->modifiers() & Qt::ControlModifier)) {
      emit ComputeAsked();
      // True consumes the key, so the box does not act on it as well.
      return true;
    }
    if (IsAltCharacterKey(*key)) return true;
  }
  return QWidget::eventFilter(watched, event);
}
