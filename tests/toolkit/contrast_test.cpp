// SPDX-License-Identifier: GPL-3.0-or-later
// Disabled labels, boxes and buttons drawn with readable text, and the
// contrast ratio they are measured with.
#include "toolkit/controls/contrast.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "tests/support/textcontrast.h"
#include "toolkit/controls/look.h"

// Checks ContrastRatio against colour pairs with known results, then measures the text of real
// disabled controls as drawn. The second test prepares a window with or without the button-face
// background, adds a label, an edit box and a button, disables the window and shows it. Each
// control's drawn text must reach kReadableContrast, while the label's disabled colour must still
// differ from its active one.
class ContrastTest : public QObject {
  Q_OBJECT
 private slots:
  void ratioOfKnownPairs_data();
  void ratioOfKnownPairs();
  void disabledControlsReadable_data();
  void disabledControlsReadable();
};

void ContrastTest::ratioOfKnownPairs_data() {
  QTest::addColumn<QColor>("a");
  QTest::addColumn<QColor>("b");
  QTest::addColumn<double>("ratio");
  // The largest ratio there is: white has luminance 1 and black 0, and (1 + 0.05) / (0 + 0.05) is
  // 21.
  QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
  QTest::newRow("the same colour") << QColor("#808080") << QColor("#808080") << 1.0;
  QTest::newRow("order does not matter") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
  // This grey and the next lie on either side of 4.5, the usual limit for readable text, one step
  // of grey apart.
  QTest::newRow("grey 767676 on white") << QColor("#767676") << QColor(Qt::white) << 4.54;
  QTest::newRow("grey 777777 on white") << QColor("#777777") << QColor(Qt::white) << 4.48;
}

void ContrastTest::ratioOfKnownPairs() {
  QFETCH(QColor, a);
  QFETCH(QColor, b);
  QFETCH(double, ratio);
  // The expected ratios are rounded to two decimals, hence the tolerance. It is still narrow
  // enough to tell 4.54 from 4.48.
  QVERIFY2(std::abs(ContrastRatio(a, b) - ratio) < 0.01,
           qPrintable(QString::number(ContrastRatio(a, b))));
}

void ContrastTest::disabledControlsReadable_data() {
  QTest::addColumn<bool>("buttonFace");
  QTest::newRow("window colours") << false;
  QTest::newRow("button-face background") << true;
}

// The window as both programs build theirs: the background first, then the
// readable disabled text, then controls, some with palettes of their own.
void ContrastTest::disabledControlsReadable() {
  QFETCH(bool, buttonFace);
  QWidget window;
  if (buttonFace) SetButtonFaceBackground(window);
  KeepDisabledTextReadable(window);
  window.resize(300, 200);
  auto* label = new QLabel("Nr. determinari", &window);
  auto* box = new QLineEdit("12345", &window);
  SetWindowColorBase(*box);
  auto* button = new QPushButton("Indexul iesirii", &window);
  label->setGeometry(10, 10, 150, 24);
  box->setGeometry(10, 50, 150, 28);
  button->setGeometry(10, 100, 150, 30);
  // Disabling the window disables its children with it, so all three controls are drawn in their
  // disabled colours.
  window.setEnabled(false);
  window.show();
  // The window must be on screen before the drawn text is measured.
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QVERIFY(DrawnTextContrast(*label) >= kReadableContrast);
  QVERIFY(DrawnTextContrast(*box, 4) >= kReadableContrast);
  QVERIFY(DrawnTextContrast(*button, 6) >= kReadableContrast);
  // Still drawn apart from enabled text.
  QVERIFY(label->palette().color(QPalette::Disabled, QPalette::WindowText) !=
          label->palette().color(QPalette::Active, QPalette::WindowText));
}

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
