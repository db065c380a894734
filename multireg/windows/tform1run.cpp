// SPDX-License-Identifier: GPL-3.0-or-later
// The computation page: runs the fit on the last validated selection, shows
// the two report files it writes into the current folder and, under them,
// the goodness of the fit.
#include <algorithm>

#include "multireg/core/fitmultiple.h"
#include "multireg/core/fitstatistics.h"
#include "multireg/windows/tform1.h"
#include "shared/io/reportrun.h"
#include "toolkit/prompts/folderwait.h"
#include "toolkit/prompts/onfailure.h"
#include "toolkit/prompts/waitcursor.h"

void TForm1::Button3Click() {
  // Only a click on the enabled button should come here; whatever else
  // asks for a run gets the cause, never a stale selection computed.
  if (!lockCause_.isEmpty()) {
    prompts_.ShowMessage(lockCause_ + QString::fromUtf8(kValidateFirstAdvice));
    return;
  }
  const WaitCursor waiting;
  // The folder stays locked until both files are loaded.
  // A wait for another run shows itself, and ends before the fit.
  ReportRun run(state_.DataFileName, {kMultiReportFile, kMultiTableFile},
                FolderWait(prompts_).Waiting());
  // The exact statistics need nothing of the report: where its own
  // arithmetic fails (near-collinear inputs that the doubles make exactly
  // dependent), or its files cannot be written or loaded, they are shown
  // all the same under the error box, saying that the report is missing;
  // results of this same selection already on screen stay as they are.
  MultiFitStatistics fit = ComputeExactMultiStatistics(state_);
  const OnFailure showExact([&] {
    if (resultsSelection_ != CurrentSelection()) ShowStatistics(fit, true);
  });
  FitMultiple(state_.InputCount, state_.RowCount, state_.WorkMatrix, state_.OutputColumn,
              state_.Coefficients, state_.ResidualSumSquares, kMultiReportFile, kMultiTableFile,
              &state_.InputIndex);
  run.Commit();
  RichEdit1->ShowFileText(run.ReadReport(kMultiReportFile));
  RichEdit2->ShowFileText(run.ReadReport(kMultiTableFile));
  run.Finish();
  CompareWithReport(fit, state_);
  ShowStatistics(fit, false);
}

std::vector<int32_t> TForm1::CurrentSelection() const {
  std::vector<int32_t> selection{state_.OutputIndex, state_.InputCount};
  for (int k = 1; k <= std::min(state_.InputCount, kMaxInputs); ++k) {
    selection.push_back(state_.InputIndex[k]);
  }
  return selection;
}

void TForm1::ClearResultsOfOtherSelection() {
  if (!resultsSelection_.empty() && resultsSelection_ != CurrentSelection()) ClearResults();
}

void TForm1::ClearResults() {
  RichEdit1->Clear();
  RichEdit2->Clear();
  ClearStatistics();
  resultsSelection_.clear();
}

void TForm1::TabSheet2Show() {
  if (PageControl1->IsPageEnabled(TabSheet2)) Button3->setFocus();
}

// How each determination bears on the fit.
void TForm1::ShowDiagnostics(const MultiFitStatistics& fit) {
  diagnostics_->Show(fit);
}
