// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that both windows show, in the structs the toolkit's widgets
// take them in. A text that only one window shows is in that program's
// windowmessages.h, one that regfit shows too in its core's messages.h.
#pragma once

#include "toolkit/chart/chartsave.h"
#include "toolkit/files/commandline.h"
#include "toolkit/pages/diagnosticscontroller.h"
#include "toolkit/pages/predictioncontroller.h"
#include "toolkit/prompts/qtprompts.h"
#include "toolkit/report/reportactions.h"
#include "toolkit/window/recentfilesbutton.h"
#include "toolkit/window/spreadsheetimportrun.h"

// EXIT, or any other close, while a run's results are on the screen; "Nu"
// keeps the window.
inline constexpr const char* kQuitQuestion =
    "Rezultatele calculului sunt afisate in fereastra. Iesiti din program?";

// The file types the file dialogs name where the system names them in
// English only.
inline constexpr FileTypeName kFileTypeNames[] = {
    {"txt", "Fisier text"},        {"dat", "Fisier de date"}, {"csv", "Fisier CSV"},
    {"tsv", "Fisier TSV"},         {"json", "Document JSON"}, {"png", "Imagine PNG"},
    {"svg", "Desen SVG"},          {"log", "Jurnal"},         {"pdf", "Document PDF"},
    {"lock", "Fisier de blocare"},
};

// What a window program writes to the terminal; in English, as the
// terminal's programs write theirs.
inline constexpr ConsoleTexts kConsoleTexts{
    .help =
        "usage: %1 [FILE]\n"
        "%2\n"
        "  FILE           opened at start as if chosen in the file dialog\n"
        "  -h, --help     print this text and exit\n"
        "  -v, --version  print the version and exit\n"
        "%3\n"
        "Exit status: 0 when the window is closed, 1 without a display, 2 usage error.\n",
    .usageError = "%1: %2\nusage: %1 [FILE]; %1 --help tells more.\n",
    .oneFile = "only one FILE can be opened",
    .noDisplay =
        "%1 needs a desktop: no display was found (DISPLAY and WAYLAND_DISPLAY are not "
        "set).\n%2\n",
};
// %1: the program, %2: its settings file.
inline constexpr const char* kUnusableSettingsWarning =
    "%1: fisierul de setari %2 nu este un fisier obisnuit si nu este folosit; lista fisierelor "
    "recente nu se pastreaza.";

// The captions, hints and names that both windows give their own controls.
inline constexpr const char* kDataFileCaption = "Fisier de date";
// In a Qt caption the & marks the access key and is not shown: this one reads "Import..." and
// answers to Alt+P. Moving the & moves the key, so check the new letter against the other captions
// in the same window.
inline constexpr const char* kImportCaption = "Im&port...";
inline constexpr const char* kImportHint =
    "Import dintr-un fisier exportat de un program de calcul tabelar (CSV)";
// kPredictionPageTexts.empty quotes this tab's caption word for word to send the user here; change
// both together.
inline constexpr const char* kRegressionTab = "Analiza de regresie";
inline constexpr const char* kStatisticsTab = "Statistica";
inline constexpr const char* kStatisticsName = "Statistica regresiei";
inline constexpr const char* kFitQualityName = "Calitatea regresiei";  // the line under the report
inline constexpr const char* kPdfCaption = "Raport P&DF...";
// The access key here is Alt+R, apart from the Ctrl+P that kReportTexts.printHint tells the user
// about.
inline constexpr const char* kPrintCaption = "Tipa&rire...";

// The patterns in brackets are part of the filter's syntax: Qt's file dialog reads them, separated
// by spaces, to choose which files to list, so translate only the words before them. In folderWait
// %1 is the folder and %2 the seconds waited so far. One byte has its own text because the
// Romanian noun changes with the number: "1 octet", but "2 octeti". kFileTypeNames has to stay
// above this constant, which refers to it.
inline constexpr PromptTexts kPromptTexts{
    .importTitle = "Import",
    .importFilter = "Fisiere CSV (*.csv *.txt *.tsv)",
    .allFilesFilter = "Toate fisierele (*)",
    .reportTitle = "Salvare raport PDF",
    .reportFilter = "Document PDF (*.pdf)",
    .printTitle = "Tiparire",
    .previewTitle = "Previzualizare import",
    .importButton = "&Import",
    .cancelButton = "&Renunta",
    .yesButton = "&Da",
    .noButton = "&Nu",
    .folderWait = "Se asteapta terminarea altei rulari care scrie in folderul\n%1\n(de %2 s)",
    .details =
        {
            .locale = "ro_RO",
            .oneByte = "1 octet",
            .bytes = "%1 octeti",
            .folder = "Dosar",
            .backup = "Copie de siguranta",
            .types = kFileTypeNames,
            .noSuffix = "Fisier",
            .otherSuffix = "Fisier %1",
        },
};

// In notSaved %1 is the file and %2 the reason. Fill both in one arg(a, b) call, as
// RunWindowProgram does for noDisplay: with chained calls a file named "a%2.png" would have the
// reason put into its name. Has to stay above kDiagnosticsTexts, whose charts member is
// initialised from it.
inline constexpr ChartSaveTexts kChartSaveTexts{
    .copied = "Graficul a fost copiat in Clipboard.",
    .pictureType = "Imagine PNG",
    .drawingType = "Desen SVG",
    .drawingTitle = "Grafic",
    .wrongFileType =
        "Graficul se poate salva doar ca imagine PNG sau desen SVG: alegeti un nume "
        "de fisier terminat in .png sau .svg.",
    .notSaved = "Graficul nu a putut fi salvat in fisierul %1: %2.",
    .saved = "Graficul a fost salvat in fisierul %1.",
};

// The text in empty names the compute button as it appears on screen, "Calcul" without the &, so a
// new caption needs a new text there too. howTo only describes the keys; changing it binds
// nothing.
inline constexpr PredictionPageTexts kPredictionPageTexts{
    .tab = "Predictie",
    .compute = "C&alcul",
    .copyTable = "Copiere &tabel",
    .marks = "&Marcaje pe graficul rezultatelor",
    .howTo =
        "Ctrl+Enter in caseta valorilor calculeaza; Ctrl+C in tabel copiaza selectia, "
        "Ctrl+A selecteaza tot.",
    .forward = "&Directa: y din x",
    .inverse = "&Inversa (calibrare): x din y masurat",
    .replicates = "Citiri repetate &k pentru fiecare y:",
    .empty =
        "Rezultatele apar aici dupa Calcul; regresia se calculeaza mai intai pe pagina "
        "'Analiza de regresie'.",
    .resultsName = "Rezultatele predictiei",
    .replicatesRefused = "Numarul de citiri repetate k este un numar intreg de la 1 in sus",
};

// The texts that end in a colon and a space are beginnings, to be followed by what they refer to;
// the closing space keeps the two apart.
inline constexpr DiagnosticsTexts kDiagnosticsTexts{
    .tab = "Diagnostice",
    .name = "Diagnosticele regresiei",
    .page =
        {
            .noSelection = "Clic pe un punct sau un rand al tabelului: valorile lui apar aici.",
            .copy = "Copiere",
            .copyName = "Copiere: ",
            .save = "Salvare...",
            .saveName = "Salvare: ",
            .selected = "Selectat: ",
        },
    .charts = kChartSaveTexts,
};

inline constexpr RecentFilesTexts kRecentFilesTexts{
    .hint = "Fisiere recente si reincarcarea fisierului curent",
    .name = "Fisiere recente",
    .reload = "&Reincarcare fisier curent",
    .clear = "&Golire lista",
    .none = "(niciun fisier recent)",
};

// Designated initialisers must follow the order of the members in ImportTexts, and a text left out
// would be a null pointer. Fill columnRange before it goes into whichColumns as %3, or its own %1
// and %2 could take the wrong values: for 2 to 5 columns it gives "intre 2 si 5". wrongColumns
// already contains those words, so its %2 and %3 are the bare numbers 2 and 5. In skippedMany, 12
// lines with 3 of them listed give %1 = 12 and %3 = 9.
inline constexpr ImportTexts kImportTexts{
    .refused = "Fisierul nu poate fi importat.\n",
    .nothingSkipped = "nimic",
    .skippedLine = "linia %1 (%2)",
    .skippedMany = "%1 linii: %2 si inca %3",
    .tooFewColumns = "Exportul are %1 coloane, iar %2 are nevoie de cel putin %3.",
    .whichColumns =
        "Exportul are %1 coloane, iar %2 ia %3 (%4). Care coloane se importa, in "
        "ordine? (de exemplu %5)",
    .columnRange = "intre %1 si %2",
    .wrongColumns =
        "Coloanele \"%1\" nu pot fi importate: alegeti intre %2 si %3 coloane dintre "
        "1 si %4, de exemplu %5.",
    .replace = "Fisierul \"%1\" exista deja. Il inlocuiti?",
    .openExisting = "Se deschide fisierul existent \"%1\"?",
    .counts = "Coloane: %1, randuri: %2",
    .names = "Nume: ",
    .skipped = "Sarite: ",
    .firstRows = "Primele randuri, asa cum vor fi citite:",
    .writes = "Se scrie fisierul: ",
};

// titlePrefix keeps its closing space because the rest of the title follows it. pageNumber takes
// the page first and the total second: the third of five pages reads "Pagina 3 din 5".
inline constexpr ReportTexts kReportTexts{
    .pdfHint = "Raportul ultimei rulari salvat ca document PDF",
    .printHint = "Tiparirea raportului ultimei rulari (Ctrl+P)",
    .saved = "Raportul a fost salvat in fisierul %1.",
    .notSaved = "Raportul nu a putut fi salvat in fisierul %1: %2.",
    .titlePrefix = "Raport ",
    .page =
        {
            .runTime = "Rulare: ",
            .dataFile = "Fisier de date: ",
            .pageNumber = "Pagina %1 din %2",
            .printFailed = "Printing failed",
            .printerRefused = "Imprimanta aleasa nu poate primi raportul.",
        },
};
