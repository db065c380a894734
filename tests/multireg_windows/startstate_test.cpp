// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it opens: every control's name, caption (also its accessible
// name), hint, visibility, enabled state, cursor and tab stop, and the focus
// on the file button.
#include <QGroupBox>
#include <QLabel>
#include <QToolTip>

#include "tests/multireg_windows/windowfixture.h"
#include "tests/support/textcontrast.h"
#include "toolkit/controls/accessibility.h"

namespace {

// Tries one widget type after another and takes the text from the first that matches. A control of
// none of these types gives an empty string, which is why the kControls rows of the panels, the
// page and the report boxes carry "" as caption.
QString Caption(QWidget* control) {
  if (auto* box = qobject_cast<QLineEdit*>(control)) return box->text();
  // A button shows its caption without the "&" of its Alt letter.
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return ShownCaption(button->text());
  if (auto* group = qobject_cast<QGroupBox*>(control)) return group->title();
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  return QString();
}

// The control's own enabled state, apart from that of its parents.
bool OwnEnabled(QWidget* control) {
  // isEnabled() would also be false under a disabled parent. Qt sets this attribute only on a
  // widget that was itself disabled, so Label4 counts as enabled although its group, GroupBox1, is
  // not.
  return !control->testAttribute(Qt::WA_ForceDisabled);
}

// One expected row, checked field by field in everyControlAsListed. The name both finds the
// control and labels a failed check.
struct ControlAtStart {
  const char* name;
  const char* caption;
  const char* hint;
  // Compared with isHidden(), the control's own flag: a control on a page that is not showing is
  // invisible without being hidden.
  bool hidden;
  // Compared with OwnEnabled(), so a disabled group does not turn the rows of its contents to
  // false.
  bool enabled;
};

// Captions and hints are compared exactly, down to the space that ends Label6's caption, so a
// change of wording in the window has to be made here too. The twenty numbered editors and mirrors
// follow a pattern and have their own test.
const ControlAtStart kControls[] = {
    {"Button1", "Exit", "", false, true},
    {"GroupBox5", "SETARI CURENTE:",
     "Aici sunt afisate valorile parametrilor din acest program la momentul curent.", false, true},
    {"Panel1", "", "pentru a completa aceasta casuta apasati butonul 'INDEXUL IESIRII'.", false,
     true},
    {"Label5", "Indexul iesirii:", "", false, true},
    {"Edit26", "", "", false, true},
    {"Panel2", "", "pentru a completa aceasta casuta apasati butonul 'NUMAR DE INTRARI'.", false,
     true},
    {"Label6", "Numarul de intrari: ", "", false, true},
    {"Edit27", "", "", false, true},
    {"Panel3", "", "pentru a completa aceasta casuta apasati butonul 'VALIDARE INTRARI'.", false,
     true},
    {"Label2", "Fisier de date", "", false, true},
    {"Edit1", "", "Aici este afisat calea catre fisierul de date.", false, true},
    {"Button2", "Selectie fisier de date", "", false, true},
    {"GroupBox1", "Informatii", "", false, false},
    {"Label4", "Nr. determinari", "", false, true},
    {"Edit2", "0", "", false, false},
    {"Label3", "Nr. parametri", "", false, true},
    {"Edit3", "0", "", false, false},
    {"GroupBox2", "Selectare iesire",
     "Pentru a activa acest buton trebuie sa selectati un fisier de date.", false, true},
    {"Edit4", "", "Aici este afisata valoarea indexului iesirii.", true, true},
    {"Button4", "Indexul iesirii", "", false, false},
    {"GroupBox3", "Selectare intrari",
     "pentru a activa acest buton trebuie sa selectati un index al iesirii.", false, true},
    {"Edit5", "", "", true, true},
    {"Button5", "Numar de intrari",
     "Pentru a actva acest buton introduceti o valoare pentru numarul intrarilor.", false, false},
    {"GroupBox4", "Intrari", "", false, true},
    {"Button6", "Validare intrari", "", false, false},
    {"TabSheet2", "", "", true, false},  // hidden as the page not shown
    {"Button3", "Buton de calcul", "", false, false},
    {"Edit48", "Coeficientii polinomului de regresie:", "", false, false},
    {"RichEdit1", "", "", false, true},
    {"RichEdit2", "", "", false, true},
};

}  // namespace

// Each slot builds its own Window, so no test depends on what another did or on the order in which
// they run.
class StartStateTest : public QObject {
  Q_OBJECT
 private slots:
  void everyControlAsListed();
  void inputEditorsAndMirrorsNumberedAndHidden();
  void pagesCursorsAndTabStops();
  void hintOfGroupShownOverControlsInside();
  void disabledTableSizesReadable();
  void exitClosesTheWindow();
};

void StartStateTest::everyControlAsListed() {
  Window w;
  QCOMPARE(w.form->windowTitle(), QString("Program pentru analiza de regresie multipla"));
  // Laid out for 1032 x 776 with the frame, wider for the reports' widest
  // lines; on a smaller screen the window scrolls.
  QCOMPARE(w.Get("Surface")->minimumSize().height(), 776 - 34);
  QVERIFY(w.Get("Surface")->minimumSize().width() >= 1032);
  // The accessible name is compared only where the caption is a real label: the text of a line
  // edit is its content, and an empty caption names nothing.
  for (const ControlAtStart& c : kControls) {
    QWidget* control = w.Get(c.name);
    QCOMPARE(Caption(control), QString(c.caption));
    // A screen reader reads a caption as the control's name.
    if (qobject_cast<QLineEdit*>(control) == nullptr && *c.caption != '\0')
      QCOMPARE(control->accessibleName(), QString(c.caption));
    QCOMPARE(control->toolTip(), QString(c.hint));
    // QVERIFY2 with the control's name, since a bare failed condition in this loop would not tell
    // which row it came from.
    QVERIFY2(control->isHidden() == c.hidden, c.name);
    QVERIFY2(OwnEnabled(control) == c.enabled, c.name);
  }
  QCOMPARE(w.Focused(), w.Get("Button2"));
  QVERIFY(w.prompts.boxes.empty());
}

void StartStateTest::inputEditorsAndMirrorsNumberedAndHidden() {
  Window w;
  auto* inputs = w.Get("GroupBox4");
  auto* mirrors = w.Get("Panel3");
  for (int k = 1; k <= 20; ++k) {
    const QString number = QString::number(k);
    // The label numbers skip 8: editor 1 has Label7, editor 2 has Label9 and editor 20 has
    // Label27. The mirrors' labels follow without a gap, from Label28 to Label47.
    auto* label = w.Get<QLabel>(QStringLiteral("Label%1").arg(k == 1 ? 7 : k + 7));
    auto* mirrorLabel = w.Get<QLabel>(QStringLiteral("Label%1").arg(k + 27));
    // Editors and mirrors hold their own number from the start, even while hidden: editor 3 reads
    // "3" before anything is typed.
    QCOMPARE(w.Editor(k)->text(), number);
    QCOMPARE(w.Mirror(k)->text(), number);
    QCOMPARE(label->text(), "Index intrare " + number + ":");
    QCOMPARE(mirrorLabel->text(), "-index intrare " + number + ":");
    QCOMPARE(w.Editor(k)->parentWidget(), inputs);
    QCOMPARE(w.Mirror(k)->parentWidget(), mirrors);
    QVERIFY(w.Mirror(k)->isReadOnly() && !w.Editor(k)->isReadOnly());
    for (QWidget* control :
         {static_cast<QWidget*>(w.Editor(k)), static_cast<QWidget*>(label),
          static_cast<QWidget*>(w.Mirror(k)), static_cast<QWidget*>(mirrorLabel)})
      QVERIFY(control->isHidden());
  }
  // Confirms the gap in the numbering above: a control named Label8 would mean that the formula
  // for the labels no longer fits the form.
  QVERIFY(w.form->findChild<QWidget*>("Label8") == nullptr);
}

void StartStateTest::pagesCursorsAndTabStops() {
  Window w;
  auto* pages = w.Get<PageControl>("PageControl1");
  QCOMPARE(pages->currentWidget(), w.Get("TabSheet1"));
  QCOMPARE(pages->tabText(0), QString("Date primare"));
  QCOMPARE(pages->tabText(1), QString("Analiza de regresie"));
  // A disabled page can still be chosen; its controls take no input.
  QVERIFY(pages->isTabEnabled(1));
  for (const char* name : {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6"}) {
    QCOMPARE(w.Get(name)->cursor().shape(), Qt::PointingHandCursor);
    // Either the font asked for or the one Qt resolved it to may be bold; one of the two is
    // enough.
    QVERIFY(w.Get(name)->font().bold() || QFontInfo(w.Get(name)->font()).bold());
  }
  for (const char* name : {"GroupBox5", "Edit26", "Edit27", "Edit28", "Label47", "Edit1",
                           "GroupBox1", "Edit2", "Edit3"})
    QCOMPARE(w.Get(name)->cursor().shape(), Qt::ForbiddenCursor);
  // Only the Tab bit of the policy is tested, so a control in this list may still take the focus
  // by a click. The policy does not depend on visibility, which lets the next loop check hidden
  // boxes such as Edit4.
  for (const char* name : {"Button1", "Edit1", "Edit26", "Edit27", "Edit28", "Edit47", "Edit48"})
    QVERIFY2(!(w.Get(name)->focusPolicy() & Qt::TabFocus), name);
  // The reports are read and copied from the keyboard too.
  for (const char* name :
       {"Button2", "Edit4", "Edit5", "Edit6", "Edit25", "Button6", "RichEdit1", "RichEdit2"})
    QVERIFY2(w.Get(name)->focusPolicy() & Qt::TabFocus, name);
  auto* report = w.Get<ReportBox>("RichEdit1");
  QVERIFY(report->isReadOnly());
  QCOMPARE(report->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  QVERIFY(!w.Box("Edit48")->hasFrame());
}

void StartStateTest::hintOfGroupShownOverControlsInside() {
  Window w;
  for (const char* inside : {"Label5", "Edit26"}) {
    QWidget* control = w.Get(inside);
    // The event carries the same point twice, in the control's own coordinates and on the screen.
    // Neither control has a hint of its own, so Qt passes the event up to the parent, and the text
    // expected is Panel1's hint from kControls.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(control, &help);
    QCOMPARE(QToolTip::text(),
             QString("pentru a completa aceasta casuta apasati butonul 'INDEXUL IESIRII'."));
    QToolTip::hideText();
  }
}

// The information group is disabled, yet its labels and boxes are drawn
// with text that can be read.
void StartStateTest::disabledTableSizesReadable() {
  // The labels are not disabled themselves but inherit that state from the group, and with it the
  // disabled colours. The contrast is therefore measured on the drawn widget, after making sure
  // that the group really is disabled.
  Window w;
  QVERIFY(!w.Get("GroupBox1")->isEnabled());
  for (const char* label : {"Label4", "Label3"})
    QVERIFY2(DrawnTextContrast(*w.Get(label)) >= kReadableContrast, label);
  for (const char* box : {"Edit2", "Edit3"})
    QVERIFY2(DrawnTextContrast(*w.Get(box), 4) >= kReadableContrast, box);
}

void StartStateTest::exitClosesTheWindow() {
  Window w;
  w.Click("Button1");
  // The form is asked after the click, so closing has to hide it and leave the object alive for as
  // long as the fixture holds it.
  QVERIFY(!w.form->isVisible());
}

QTEST_MAIN(StartStateTest)
#include "startstate_test.moc"
