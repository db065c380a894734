// SPDX-License-Identifier: GPL-3.0-or-later
// Building the main window: every control with its name, caption, hint, place
// and state at start; the handlers are connected last.

#include "polyreg/windows/chartactions.h"
#include "polyreg/windows/tform1.h"
#include "polyreg/windows/windowmessages.h"
#include "toolkit/controls/accessibility.h"
#include "toolkit/controls/contrast.h"
#include "toolkit/controls/gridtext.h"
#include "toolkit/controls/look.h"
#include "toolkit/controls/textboxkeys.h"
#include "toolkit/controls/windowfit.h"
#include "toolkit/prompts/closequestion.h"
#include "toolkit/prompts/guard.h"

namespace {

constexpr const char* kGridHint =
    "Aici vor fi incarcate datele din fisierul ales de dumneavoastra, prin intermediul optiunii "
    "'Cauta fisier'.";
constexpr const char* kChartHint =
    "Aici va fi afisat graficul construit cu datele din 'Tabel de date'";
constexpr const char* kOkHint = "Calcul coeficienti de regresie si afisare grafic rezultate.";
constexpr const char* kExitHint = "Buton de iesire.";
// The report's widest line, its rule of asterisks.
constexpr int kReportWidestLine = 42;
constexpr int kMostPoints = 100;
constexpr int kPagesDesignedWidth = 843;
constexpr const char* kFitLineName = "Regresia aratata";
constexpr const char* kStatsEmptyText =
    "Statisticile apar aici dupa calculul regresiei (pagina 'Analiza de regresie', OK).";
constexpr const char* kDiagnosticsEmptyText =
    "Diagnosticele apar aici dupa calculul regresiei (pagina 'Analiza de regresie', OK).";

// A box or grid that shows data: button-face colour, hand cursor; Tab
// reaches it after the controls of its page, so that the keys scroll and
// copy it.
void MakeDisplay(QWidget& control) {
  SetButtonFaceBackground(control);
  control.setFocusPolicy(Qt::StrongFocus);
  control.setCursor(Qt::PointingHandCursor);
}

TextGrid* NewGrid(QWidget* parent, std::initializer_list<int> widths) {
  auto* grid = new TextGrid(parent);
  // Tab leaves the grid rather than moving between its cells.
  grid->setTabKeyNavigation(false);
  grid->SetColumnCount(static_cast<int>(widths.size()));
  grid->SetColumnWidths(widths);
  grid->SetRowCount(100);
  MakeDisplay(*grid);
  return grid;
}

}  // namespace

TForm1::TForm1(Prompts& prompts, PolyState& state, TForm2& form2, QWidget* parent)
    : QWidget(parent), prompts_(prompts), state_(state), form2_(form2) {
  setObjectName("Form1");
  setWindowTitle(QStringLiteral("Program pentru analiza de regresie polinomiala"));
  // The window's outer size is 1032 x 776; the frame takes about 8 x 34.
  auto* surface = new ScrollingSurface(*this, {1032 - 8, 776 - 34});
  SetButtonFaceBackground(*this);
  KeepDisabledTextReadable(*this);
  setFont(PixelFont(font(), 11, false, FormFontFamilies()));

  PageControl1 = Place(new PageControl(surface), "PageControl1", 96, 64, kPagesDesignedWidth, 577);
  Button1 = Place(new Button(QStringLiteral("E&XIT"), surface), "Button1", 736, 8, 75, 25);
  Button1->setFont(PixelFont(font(), 13, true));
  Button1->setToolTip(QString::fromUtf8(kExitHint));
  CreateReportButtons(surface);

  CreateDataPage();
  CreateRegressionPage();
  CreateCreditsPage();
  CreateStatisticsPage();
  CreatePredictionPage();
  CreateDiagnosticsPage();
  for (QLabel* label : {Label2, Label4, Label5, Label6, Label7, Label1}) FitLabelToText(*label);
  PageControl1->ShowPage(TabSheet1);
  ConnectHandlers();
  SetUpKeyboard();
  WidenForContent(*surface);
  LetContentGrow(*surface);
  // At the screen's top left corner, frame included.
  PlaceOnScreen(*this, ScreenPlace::At({0, 0}));
}

void TForm1::CreateDataPage() {
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName("TabSheet1");
  SetButtonFaceBackground(*TabSheet1);
  TabSheet1->setFont(PixelFont(font(), 13, true));
  PageControl1->addTab(TabSheet1, QStringLiteral("Date  primare"));

  Label2 =
      Place(new QLabel(QString::fromUtf8(kDataFileCaption), TabSheet1), "Label2", 32, 48, 97, 16);
  Edit1 = Place(new EditBox(TabSheet1), "Edit1", 136, 48, 273, 24);
  Edit1->setReadOnly(true);
  SetButtonFaceBackground(*Edit1);
  Edit1->setFocusPolicy(Qt::ClickFocus);
  Button2 = Place(new Button(QStringLiteral("Selectie &fisier date"), TabSheet1), "Button2", 416,
                  48, 145, 25);
  RecentButton = Place(new RecentFilesButton(*this, *Button2, kRecentFilesTexts, TabSheet1),
                       "RecentButton", 563, 48, 21, 25);
  ImportButton = Place(new Button(QString::fromUtf8(kImportCaption), TabSheet1), "ImportButton",
                       592, 48, 81, 25);
  ImportButton->setToolTip(QString::fromUtf8(kImportHint));

  GroupBox2 = Place(new QGroupBox(QStringLiteral(" Tabel de date "), TabSheet1), "GroupBox2", 64,
                    104, 201, 409);
  StringGrid1 = Place(NewGrid(GroupBox2, {69, 70}), "StringGrid1", 24, 40, 161, 353);
  StringGrid1->setToolTip(QString::fromUtf8(kGridHint));

  GroupBox1 = Place(new QGroupBox(QStringLiteral(" Grafic date primare "), TabSheet1), "GroupBox1",
                    304, 104, 449, 409);
  Button4 = Place(new Button(QStringLiteral("&Copy"), GroupBox1), "Button4", 24, 40, 57, 25);
  Button5 = Place(new Button(QStringLiteral("Zoom &in"), GroupBox1), "Button5", 104, 40, 75, 25);
  // Pressed while dragging zooms.
  Button5->setCheckable(true);
  Button6 = Place(new Button(QStringLiteral("Zoom &out"), GroupBox1), "Button6", 200, 40, 75, 25);
  // Right of "Zoom out", its right edge in line with the chart's.
  Button7 = Place(new Button(QStringLiteral("&Salvare grafic..."), GroupBox1), "Button7", 296, 40,
                  129, 25);
  Chart1 = Place(NewChart(GroupBox1), "Chart1", 24, 80, 401, 313);
  Chart1->setToolTip(QString::fromUtf8(kChartHint));
  Series4 = Chart1->AddPointSeries(QStringLiteral("Series4"), 4);
}

void TForm1::CreateRegressionPage() {
  TabSheet2 = new QWidget;
  TabSheet2->setObjectName("TabSheet2");
  SetButtonFaceBackground(*TabSheet2);
  TabSheet2->setFont(PixelFont(font(), 13, true));
  PageControl1->addTab(TabSheet2, QString::fromUtf8(kRegressionTab));
  PageControl1->SetPageEnabled(TabSheet2, false);

  Label4 =
      Place(new QLabel(QStringLiteral("Gradul polinomului"), TabSheet2), "Label4", 48, 56, 130, 16);
  Edit2 = Place(new EditBox(TabSheet2), "Edit2", 200, 48, 33, 24);
  Edit2->setToolTip(QString::fromUtf8(kDegreeHint));
  Button3 = Place(new Button(QStringLiteral("O&K"), TabSheet2), "Button3", 248, 48, 49, 25);
  Button3->setEnabled(false);
  Button3->setToolTip(QString::fromUtf8(kOkHint));
  Label11 =
      Place(new QLabel(QString(160, QLatin1Char('-')), TabSheet2), "Label11", 8, 104, 801, 16);
  Label5 = Place(new QLabel(QStringLiteral("Coeficientii polinomului de regresie"), TabSheet2),
                 "Label5", 80, 136, 245, 16);
  Label6 = Place(new QLabel(QStringLiteral("Rezultate comparative"), TabSheet2), "Label6", 560, 136,
                 156, 16);
  // The report box and the results grid leave room under them for the line
  // that says which fit the window shows.
  RichEdit2 = Place(new ReportBox(TabSheet2), "RichEdit2", 32, 168, 377, 297);
  MakeDisplay(*RichEdit2);
  ReachByKeyboard(*RichEdit2, prompts_);
  RichEdit2->viewport()->setCursor(Qt::PointingHandCursor);
  StringGrid2 = Place(NewGrid(TabSheet2, {53, 70, 69, 68, 71}), "StringGrid2", 448, 168, 345, 297);
  FitLine = Place(new NoteBox(TabSheet2), "FitLine", 32, 468, 761, 46);
  FitLine->setFont(PixelFont(font(), 11, false, FormFontFamilies()));
  MakeDisplay(*FitLine);
  ReachByKeyboard(*FitLine, prompts_);
  FitLine->setAccessibleName(QString::fromUtf8(kFitLineName));
  // In the strip under the report box and the results grid, as wide as both.
  StatsLine = Place(new NoteBox(TabSheet2), "StatsLine", 32, 516, 761, 32);
  StatsLine->setFont(PixelFont(font(), 11, false, FormFontFamilies()));
  MakeDisplay(*StatsLine);
  ReachByKeyboard(*StatsLine, prompts_);
  StatsLine->viewport()->setCursor(Qt::PointingHandCursor);
  StatsLine->setAccessibleName(QString::fromUtf8(kFitQualityName));
}

void TForm1::CreateStatisticsPage() {
  TabSheet4 = new QWidget;
  TabSheet4->setObjectName("TabSheet4");
  SetButtonFaceBackground(*TabSheet4);
  PageControl1->addTab(TabSheet4, QString::fromUtf8(kStatisticsTab));
  StatsPage = Place(new StatsPanel(QString::fromUtf8(kStatsEmptyText), TabSheet4), "StatsPage", 8,
                    8, 821, 530);
  StatsPage->setFont(PixelFont(font(), 12, false));
  StatsPage->setAccessibleName(QString::fromUtf8(kStatisticsName));
}

void TForm1::CreateDiagnosticsPage() {
  diagnostics_ = new DiagnosticsController(
      *PageControl1, prompts_, {{821, 530}, kDiagnosticsEmptyText, false}, kDiagnosticsTexts);
  TabSheet6 = diagnostics_->Sheet();
  TabSheet6->setObjectName("TabSheet6");
  SetButtonFaceBackground(*TabSheet6);
  DiagPage = diagnostics_->Page();
  DiagPage->setFont(PixelFont(font(), 12, false));
}

void TForm1::CreateCreditsPage() {
  TabSheet3 = new QWidget;
  TabSheet3->setObjectName("TabSheet3");
  SetButtonFaceBackground(*TabSheet3);
  PageControl1->addTab(TabSheet3, QStringLiteral("Autori program"));
  const QFont credits = PixelFont(font(), 24, true);
  Label7 = Place(new QLabel(QStringLiteral("Program de regresie polinomiala"), TabSheet3), "Label7",
                 40, 104, 362, 29);
  Label1 = Place(new QLabel(QStringLiteral("Echipa proiectului regfit"), TabSheet3), "Label1", 40,
                 144, 278, 29);
  Label7->setFont(credits);
  Label1->setFont(credits);
}

void TForm1::ConnectHandlers() {
  ConnectGuarded(PageControl1, &PageControl::PageShown, this, &TForm1::PageShown, prompts_);
  ConnectGuarded(Button1, &QPushButton::clicked, this, &TForm1::Button1Click, prompts_);
  ConnectGuarded(Edit1, &EditBox::Changed, this, &TForm1::Edit1Change, prompts_);
  ConnectGuarded(Edit2, &EditBox::Changed, this, &TForm1::Edit2Change, prompts_);
  ConnectGuarded(Edit2, &EditBox::KeyPressed, this, &TForm1::Edit2KeyPress, prompts_);
  ConnectGuarded(Button3, &QPushButton::clicked, this, &TForm1::Button3Click, prompts_);
  ConnectGuarded(Button4, &QPushButton::clicked, this, &TForm1::Button4Click, prompts_);
  ConnectGuarded(Button5, &QPushButton::clicked, this, &TForm1::Button5Click, prompts_);
  ConnectGuarded(Button6, &QPushButton::clicked, this, &TForm1::Button6Click, prompts_);
  ConnectGuarded(Button7, &QPushButton::clicked, this, &TForm1::Button7Click, prompts_);
  ConnectGuarded(StringGrid1, &TextGrid::CopyAsked, this, &TForm1::StringGrid1Copy, prompts_);
  ConnectGuarded(StringGrid2, &TextGrid::CopyAsked, this, &TForm1::StringGrid2Copy, prompts_);
  ConnectGuarded(StatsPage, &StatsPanel::CopyAsked, this, &TForm1::StatsTableCopy, prompts_);
  Opener = new DataFileOpener(*this, *this, prompts_, {Button2, RecentButton, ImportButton},
                              kPolyregImport);
  // Every way of closing, EXIT included, asks while a run's results are shown.
  new CloseQuestion(*this, prompts_, QString::fromUtf8(kQuitQuestion),
                    [this] { return !RichEdit2->toPlainText().isEmpty(); });
}

// The Alt letters of the captions, names for screen readers and Tab
// in the order of the screen, from the top left.
void TForm1::SetUpKeyboard() {
  NameAfterCaptions(*this);
  KeepFocusFrameShown(*this);
  Label2->setBuddy(Edit1);
  Label4->setBuddy(Edit2);
  // The grids and boxes that show data come after the controls of their page.
  ChainTabOrder({PdfButton, PrintButton, Button1, PageControl1, Button2, RecentButton, ImportButton,
                 Button4, Button5, Button6, Button7, StringGrid1, Edit2, Button3, RichEdit2,
                 StringGrid2, FitLine, StatsLine});
}

void TForm1::PageShown(QWidget* page) {
  if (page == TabSheet1) TabSheet1Show();
  if (page == TabSheet2) TabSheet2Show();
}

// The grids as wide as the widest numbers of any file, the report as its
// widest line, so that neither scrolls sideways; the window opens as wide
// as they need where the screen has room, and scrolls where it has not.
void TForm1::WidenForContent(ScrollingSurface& surface) {
  const QStringList points = WidestCellReals(15);
  surface.Widen(*StringGrid1, StringGrid1->WidthMissingFor({points, points}));
  surface.Widen(*RichEdit2, RichEdit2->WidthMissingFor(kReportWidestLine));
  // The results come from the table file, whose numbers have 8 digits.
  const QStringList results = WidestCellReals(8);
  surface.Widen(*StringGrid2,
                StringGrid2->WidthMissingFor(
                    {{CellInteger(kMostPoints)}, results, results, results, results}));
  // The lines under the report and the grid stay as wide as both,
  // and the pages that fill the page control widen with it.
  for (NoteBox* line : {FitLine, StatsLine})
    line->resize(StringGrid2->geometry().right() + 1 - line->x(), line->height());
  const int pagesGrowth = PageControl1->width() - kPagesDesignedWidth;
  for (QWidget* filling :
       std::initializer_list<QWidget*>{StatsPage, TabSheet5->Results, TabSheet5->HowToLabel})
    surface.Widen(*filling, pagesGrowth);
}

// A larger window gives its room to the chart, the grids and the report.
void TForm1::LetContentGrow(ScrollingSurface& surface) {
  surface.Let(*PageControl1, Follow::GrowRight | Follow::GrowDown);
  // The grids share the extra width with the chart and the report: wide
  // numbers get room when the window is made larger.
  surface.Let(*GroupBox2, Follow::GrowRightHalf | Follow::GrowDown);
  surface.Let(*StringGrid1, Follow::GrowRightHalf | Follow::GrowDown);
  surface.Let(*GroupBox1, Follow::ShiftRightHalf | Follow::GrowRightHalf | Follow::GrowDown);
  surface.Let(*Chart1, Follow::GrowRightHalf | Follow::GrowDown);
  surface.Let(*RichEdit2, Follow::GrowRightHalf | Follow::GrowDown);
  surface.Let(*Label6, Follow::ShiftRightHalf);
  surface.Let(*StringGrid2, Follow::ShiftRightHalf | Follow::GrowRightHalf | Follow::GrowDown);
  surface.Let(*FitLine, Follow::GrowRight | Follow::ShiftDown);
  surface.Let(*StatsLine, Follow::GrowRight | Follow::ShiftDown);
  surface.Let(*StatsPage, Follow::GrowRight | Follow::GrowDown);
  surface.FitWhileShown(*PageControl1, *TabSheet4);
  surface.Let(*TabSheet5->ValuesBox, Follow::GrowDown);
  surface.Let(*TabSheet5->Results, Follow::GrowRight | Follow::GrowDown);
  surface.Let(*DiagPage, Follow::GrowRight | Follow::GrowDown);
  surface.FitWhileShown(*PageControl1, *TabSheet6);
}
