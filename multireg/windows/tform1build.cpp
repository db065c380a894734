// SPDX-License-Identifier: GPL-3.0-or-later
// Building the window: every control with its name, caption, hint, place
// and state at start. Handlers are connected last, so that the texts set
// here run no change rule.
#include <QFrame>

#include "multireg/windows/tform1.h"
#include "multireg/windows/windowmessages.h"
#include "toolkit/controls/accessibility.h"
#include "toolkit/controls/contrast.h"
#include "toolkit/controls/look.h"
#include "toolkit/controls/textboxkeys.h"
#include "toolkit/controls/windowfit.h"
#include "toolkit/prompts/closequestion.h"
#include "toolkit/prompts/guard.h"

namespace {

// A read-only box the user cannot reach with Tab.
EditBox* NewDisplayBox(QWidget* parent) {
  auto* box = new EditBox(parent);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::ClickFocus);
  return box;
}

QFrame* NewPanel(QWidget* parent, const char* hint) {
  auto* panel = new QFrame(parent);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setToolTip(QString::fromUtf8(hint));
  return panel;
}

// The "not allowed" cursor marks a display. Read-only boxes set a cursor of
// their own, so it is set on every control inside the display too.
void MarkAsDisplay(QWidget* display) {
  display->setCursor(Qt::ForbiddenCursor);
  for (QWidget* child : display->findChildren<QWidget*>()) child->setCursor(Qt::ForbiddenCursor);
}

// The widest lines of the two reports: the rule of asterisks of the report
// and the header of the comparison table.
constexpr int kReportWidestLine = 55;
constexpr int kTableWidestLine = 67;
constexpr int kPagesDesignedWidth = 786;

}  // namespace

TForm1::TForm1(Prompts& prompts, MultiState& state, QWidget* parent)
    : QWidget(parent), prompts_(prompts), state_(state) {
  setObjectName("Form1");
  setWindowTitle(QString::fromUtf8(kProgramTitle));
  // The window is about 1032 x 776 with its frame, which takes about 34
  // of the height: so it fits a screen 768 high.
  auto* surface = new ScrollingSurface(*this, {1032, 776 - 34});
  KeepDisabledTextReadable(*this);

  Button1 = Place(new Button(QStringLiteral("E&xit"), surface), "Button1", 944, 8, 80, 28);
  Button1->setFocusPolicy(Qt::ClickFocus);
  CreateReportButtons(surface);
  CreateSettingsGroup(surface);
  PageControl1 = Place(new PageControl(surface), "PageControl1", 238, 40, kPagesDesignedWidth, 694);
  CreateDataPage();
  CreateComputationPage();
  CreateStatisticsPage();
  CreatePredictionPage();
  CreateDiagnosticsPage();
  PageControl1->ShowPage(TabSheet1);
  ApplyLook();
  ConnectHandlers();
  SetUpKeyboard();
  WidenForContent(*surface);
  LetContentGrow(*surface);
  PlaceOnScreen(*this, ScreenPlace::ByWindowManager());
}

void TForm1::CreateSettingsGroup(QWidget* surface) {
  GroupBox5 =
      Place(new QGroupBox(QStringLiteral("SETARI CURENTE:"), surface), "GroupBox5", 8, 8, 222, 726);
  GroupBox5->setToolTip(QStringLiteral(
      "Aici sunt afisate valorile parametrilor din acest program la momentul curent."));
  Panel1 = Place(
      NewPanel(GroupBox5, "pentru a completa aceasta casuta apasati butonul 'INDEXUL IESIRII'."),
      "Panel1", 8, 26, 206, 40);
  Label5 = Place(new QLabel(QStringLiteral("Indexul iesirii:"), Panel1), "Label5", 8, 9, 128, 22);
  Edit26 = Place(NewDisplayBox(Panel1), "Edit26", 138, 7, 60, 26);
  Panel2 = Place(
      NewPanel(GroupBox5, "pentru a completa aceasta casuta apasati butonul 'NUMAR DE INTRARI'."),
      "Panel2", 8, 72, 206, 40);
  Label6 =
      Place(new QLabel(QStringLiteral("Numarul de intrari: "), Panel2), "Label6", 8, 9, 128, 22);
  Edit27 = Place(NewDisplayBox(Panel2), "Edit27", 138, 7, 60, 26);
  Panel3 = Place(
      NewPanel(GroupBox5, "pentru a completa aceasta casuta apasati butonul 'VALIDARE INTRARI'."),
      "Panel3", 8, 118, 206, 576);
}

void TForm1::CreateDataPage() {
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName("TabSheet1");
  PageControl1->addTab(TabSheet1, QStringLiteral("Date primare"));

  Label2 =
      Place(new QLabel(QString::fromUtf8(kDataFileCaption), TabSheet1), "Label2", 12, 10, 200, 20);
  // Narrower than designed, and the file button further left, to leave
  // room for the recent files' arrow in the same right edge.
  Edit1 = Place(NewDisplayBox(TabSheet1), "Edit1", 12, 32, 544, 28);
  Edit1->setToolTip(QStringLiteral("Aici este afisat calea catre fisierul de date."));
  Button2 = Place(new Button(QStringLiteral("Selectie &fisier de date"), TabSheet1), "Button2", 566,
                  30, 172, 32);
  RecentButton = Place(new RecentFilesButton(*this, *Button2, kRecentFilesTexts, TabSheet1),
                       "RecentButton", 742, 30, 24, 32);
  // Above the file button's right end, in the row of the box's label.
  ImportButton = Place(new Button(QString::fromUtf8(kImportCaption), TabSheet1), "ImportButton",
                       666, 2, 100, 26);
  ImportButton->setToolTip(QString::fromUtf8(kImportHint));

  GroupBox1 =
      Place(new QGroupBox(QStringLiteral("Informatii"), TabSheet1), "GroupBox1", 12, 76, 240, 96);
  Label4 =
      Place(new QLabel(QStringLiteral("Nr. determinari"), GroupBox1), "Label4", 10, 30, 116, 22);
  Edit2 = Place(new EditBox(GroupBox1), "Edit2", 132, 28, 80, 26);
  Label3 = Place(new QLabel(QStringLiteral("Nr. parametri"), GroupBox1), "Label3", 10, 62, 116, 22);
  Edit3 = Place(new EditBox(GroupBox1), "Edit3", 132, 60, 80, 26);
  for (EditBox* size : {Edit2, Edit3}) {
    size->setText(QStringLiteral("0"));
    size->setEnabled(false);
  }
  GroupBox1->setEnabled(false);

  GroupBox2 = Place(new QGroupBox(QStringLiteral("Selectare iesire"), TabSheet1), "GroupBox2", 268,
                    76, 240, 96);
  GroupBox2->setToolTip(
      QStringLiteral("Pentru a activa acest buton trebuie sa selectati un fisier de date."));
  Edit4 = Place(new EditBox(GroupBox2), "Edit4", 12, 42, 70, 28);
  Edit4->setToolTip(QStringLiteral("Aici este afisata valoarea indexului iesirii."));
  Edit4->hide();
  Button4 =
      Place(new Button(QStringLiteral("&Indexul iesirii"), GroupBox2), "Button4", 92, 40, 126, 32);
  Button4->setEnabled(false);

  GroupBox3 = Place(new QGroupBox(QStringLiteral("Selectare intrari"), TabSheet1), "GroupBox3", 524,
                    76, 242, 96);
  GroupBox3->setToolTip(
      QStringLiteral("pentru a activa acest buton trebuie sa selectati un index al iesirii."));
  Edit5 = Place(new EditBox(GroupBox3), "Edit5", 12, 42, 70, 28);
  Edit5->hide();
  Button5 =
      Place(new Button(QStringLiteral("&Numar de intrari"), GroupBox3), "Button5", 92, 40, 134, 32);
  Button5->setToolTip(QStringLiteral(
      "Pentru a actva acest buton introduceti o valoare pentru numarul intrarilor."));
  Button5->setEnabled(false);

  GroupBox4 =
      Place(new QGroupBox(QStringLiteral("Intrari"), TabSheet1), "GroupBox4", 12, 184, 754, 428);
  for (int k = 1; k <= kMaxInputs; ++k) rows_[k - 1] = MakeInputEditorRow(k, GroupBox4, Panel3);

  Button6 = Place(new Button(QStringLiteral("&Validare intrari"), TabSheet1), "Button6", 304, 626,
                  172, 34);
  Button6->setEnabled(false);
}

void TForm1::CreateComputationPage() {
  TabSheet2 = new QWidget;
  TabSheet2->setObjectName("TabSheet2");
  PageControl1->addTab(TabSheet2, QString::fromUtf8(kRegressionTab));

  Button3 =
      Place(new Button(QStringLiteral("Buton de &calcul"), TabSheet2), "Button3", 304, 12, 172, 34);
  Edit48 = Place(new EditBox(TabSheet2), "Edit48", 8, 60, 352, 22);
  Edit48->setText(QStringLiteral("Coeficientii polinomului de regresie:"));
  Edit48->setFrame(false);
  Edit48->setFocusPolicy(Qt::ClickFocus);
  RichEdit1 = Place(new ReportBox(TabSheet2), "RichEdit1", 8, 86, 352, 476);
  RichEdit2 = Place(new ReportBox(TabSheet2), "RichEdit2", 368, 86, 406, 476);
  // Tab reaches the reports and the statistics after the button, so that
  // the keys scroll and copy them.
  for (ReportBox* report : {RichEdit1, RichEdit2}) ReachByKeyboard(*report, prompts_);
  // Under both reports, as wide as the two: a first line of the fit's
  // statistics, then room for the errors of up to 21 coefficients.
  StatsLine = Place(new NoteBox(TabSheet2), "StatsLine", 8, 568, 766, 92);
  ReachByKeyboard(*StatsLine, prompts_);
  LockComputation(QString::fromUtf8(kNotValidatedCause));
}

void TForm1::CreateStatisticsPage() {
  TabSheet3 = new QWidget;
  TabSheet3->setObjectName("TabSheet3");
  PageControl1->addTab(TabSheet3, QString::fromUtf8(kStatisticsTab));
  StatsPage = Place(new StatsPanel(QStringLiteral("Statisticile apar aici dupa calculul "
                                                  "regresiei (pagina 'Analiza de regresie')."),
                                   TabSheet3),
                    "StatsPage", 8, 8, 766, 646);
  StatsPage->setAccessibleName(QString::fromUtf8(kStatisticsName));
}

void TForm1::CreateDiagnosticsPage() {
  diagnostics_ = new DiagnosticsController(
      *PageControl1, prompts_,
      {{766, 646},
       "Diagnosticele apar aici dupa calculul regresiei (pagina 'Analiza de regresie').",
       true},
      kDiagnosticsTexts);
  TabSheet5 = diagnostics_->Sheet();
  TabSheet5->setObjectName("TabSheet5");
  DiagPage = diagnostics_->Page();
}

// Bold captions on the buttons and the group boxes; the current settings
// in bold black on the window's colour, as is the caption over the report.
void TForm1::ApplyLook() {
  for (QGroupBox* group : findChildren<QGroupBox*>()) SetBoldTitle(*group);
  for (Button* button : findChildren<Button*>()) SetBold(*button, true);
  for (EditBox* setting : GroupBox5->findChildren<EditBox*>()) {
    SetBold(*setting, true);
    SetWindowColorBase(*setting);
    QPalette palette = setting->palette();
    palette.setColor(QPalette::Text, Qt::black);
    setting->setPalette(palette);
  }
  SetWindowColorBase(*Edit48);
  MarkAsDisplay(GroupBox5);
  MarkAsDisplay(GroupBox1);
  Edit1->setCursor(Qt::ForbiddenCursor);
}

void TForm1::ConnectHandlers() {
  ConnectGuarded(Button1, &Button::clicked, this, &TForm1::Button1Click, prompts_);
  ConnectGuarded(Edit1, &EditBox::Changed, this, &TForm1::Edit1Change, prompts_);
  ConnectGuarded(Edit4, &EditBox::Changed, this, &TForm1::Edit4Change, prompts_);
  ConnectGuarded(Button4, &Button::clicked, this, &TForm1::Button4Click, prompts_);
  ConnectGuarded(Edit4, &EditBox::KeyPressed, this, &TForm1::Edit4KeyPress, prompts_);
  ConnectGuarded(Edit5, &EditBox::Changed, this, &TForm1::Edit5Change, prompts_);
  ConnectGuarded(Button5, &Button::clicked, this, &TForm1::Button5Click, prompts_);
  ConnectGuarded(Edit5, &EditBox::KeyPressed, this, &TForm1::Edit5KeyPress, prompts_);
  ConnectGuarded(Button6, &Button::clicked, this, &TForm1::Button6Click, prompts_);
  ConnectGuarded(Button3, &Button::clicked, this, &TForm1::Button3Click, prompts_);
  ConnectGuarded(PageControl1, &PageControl::PageShown, this, &TForm1::PageShown, prompts_);
  ConnectGuarded(StatsPage, &StatsPanel::CopyAsked, this, &TForm1::StatsTableCopy, prompts_);
  Opener = new DataFileOpener(*this, *this, prompts_, {Button2, RecentButton, ImportButton},
                              kMultiregImport);
  // Every way of closing, Exit included, asks while the reports are shown.
  new CloseQuestion(*this, prompts_, QString::fromUtf8(kQuitQuestion),
                    [this] { return !RichEdit1->toPlainText().isEmpty(); });
  for (const InputEditorRow& row : rows_) {
    const int k = row.k;
    const auto edited = [this, k] { EditorEdited(k); };
    // The mirror's change runs the editor's own rule, which reads the editor.
    const auto mirrored = [this, k] { EditorChange(k); };
    const auto keyPressed = [this, k](QChar key) { EditorKeyPress(k, key); };
    ConnectGuarded(row.editor, &EditBox::Changed, this, edited, prompts_);
    ConnectGuarded(row.mirror, &EditBox::Changed, this, mirrored, prompts_);
    ConnectGuarded(row.editor, &EditBox::KeyPressed, this, keyPressed, prompts_);
  }
}

// Names for screen readers and Tab in the order of the screen from the
// top left; the Alt letters are in the captions.
void TForm1::SetUpKeyboard() {
  NameAfterCaptions(*this);
  KeepFocusFrameShown(*this);
  // An edit box is read by the label in front of it.
  Label2->setBuddy(Edit1);
  Label4->setBuddy(Edit2);
  Label3->setBuddy(Edit3);
  Label5->setBuddy(Edit26);
  Label6->setBuddy(Edit27);
  for (const InputEditorRow& row : rows_) {
    row.label->setBuddy(row.editor);
    row.mirrorLabel->setBuddy(row.mirror);
  }
  RichEdit1->setAccessibleName(Edit48->text());
  StatsLine->setAccessibleName(QString::fromUtf8(kFitQualityName));
  // Button1 and the settings boxes take no Tab; editors 1 .. 10 are the
  // left column, 11 .. 20 the right one; the reports and the statistics
  // come last.
  ChainTabOrder({PageControl1, Button2, RecentButton, ImportButton, Edit4, Button4, Edit5, Button5,
                 Row(1).editor});
  for (int k = 2; k <= kMaxInputs; ++k) ChainTabOrder({Row(k - 1).editor, Row(k).editor});
  ChainTabOrder({Row(kMaxInputs).editor, Button6, Button3, RichEdit1, RichEdit2, StatsLine});
}

// The reports as wide as their widest lines, so that neither scrolls
// sideways; the window opens as wide as they need where the screen has
// room, and scrolls where it has not.
void TForm1::WidenForContent(ScrollingSurface& surface) {
  const int designedWidth = surface.Designed().width();
  surface.Widen(*RichEdit1, RichEdit1->WidthMissingFor(kReportWidestLine));
  surface.Widen(*RichEdit2, RichEdit2->WidthMissingFor(kTableWidestLine));
  // The statistics box stays as wide as the two reports, the pages that
  // fill the page control widen with it, and Exit stays at the top right.
  StatsLine->resize(RichEdit2->geometry().right() + 1 - StatsLine->x(), StatsLine->height());
  const int pagesGrowth = PageControl1->width() - kPagesDesignedWidth;
  for (QWidget* filling :
       std::initializer_list<QWidget*>{StatsPage, TabSheet4->Results, TabSheet4->HowToLabel})
    surface.Widen(*filling, pagesGrowth);
  for (QWidget* top : std::initializer_list<QWidget*>{PdfButton, PrintButton, Button1})
    top->move(top->x() + surface.Designed().width() - designedWidth, top->y());
}

// A larger window gives its room to the two reports; Exit stays at the top
// right.
void TForm1::LetContentGrow(ScrollingSurface& surface) {
  for (QWidget* top : std::initializer_list<QWidget*>{PdfButton, PrintButton, Button1})
    surface.Let(*top, Follow::ShiftRight);
  surface.Let(*GroupBox5, Follow::GrowDown);
  surface.Let(*PageControl1, Follow::GrowRight | Follow::GrowDown);
  surface.Let(*RichEdit1, Follow::GrowRightHalf | Follow::GrowDown);
  surface.Let(*RichEdit2, Follow::ShiftRightHalf | Follow::GrowRightHalf | Follow::GrowDown);
  surface.Let(*StatsLine, Follow::GrowRight | Follow::ShiftDown);
  surface.Let(*StatsPage, Follow::GrowRight | Follow::GrowDown);
  surface.FitWhileShown(*PageControl1, *TabSheet3);
  surface.Let(*TabSheet4->ValuesBox, Follow::GrowDown);
  surface.Let(*TabSheet4->Results, Follow::GrowRight | Follow::GrowDown);
  surface.Let(*DiagPage, Follow::GrowRight | Follow::GrowDown);
  surface.FitWhileShown(*PageControl1, *TabSheet5);
}
