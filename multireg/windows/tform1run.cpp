// The computation page: runs the fit on the last validated selection, shows
// the two report files it writes into the current folder and, under them,
// the goodness of the fit.
#include "folderwait.h"
#include "guard.h"
#include "multireg/core/fitmultiple.h"
#include "multireg/windows/tform1.h"
#include "reportrun.h"

void TForm1::Button3Click() {
  RunGuarded(prompts_, [&] {
    // The folder stays locked until both files are loaded.
    // A wait for another run shows itself, and ends before the fit.
    ReportRun run(state_.DataFileName, {kMultiReportFile, kMultiTableFile},
                  FolderWait(prompts_).Waiting());
    FitMultiple(state_.InputCount, state_.RowCount, state_.WorkMatrix, state_.OutputColumn,
                state_.Coefficients, state_.ResidualSumSquares, kMultiReportFile, kMultiTableFile);
    RichEdit1->LoadFile(QString::fromLatin1(kMultiReportFile));
    // The statistics shown belonged to the report just replaced; a table
    // file that cannot be loaded leaves none rather than those of another fit.
    ClearStatistics();
    RichEdit2->LoadFile(QString::fromLatin1(kMultiTableFile));
    run.Finish();
    ShowStatistics();
  });
}

void TForm1::TabSheet2Show() {
  RunGuarded(prompts_, [&] {
    if (PageControl1->IsPageEnabled(TabSheet2)) Button3->setFocus();
  });
}
